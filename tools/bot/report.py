#!/usr/bin/python3
"""Runs the bot on five seeds, prints the table of docs/balance.md, and draws the progress curve.

usage: report.py BOT PICTURE.svg
"""
import csv
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SEEDS = range(1, 6)
COLOURS = ("#d9482b", "#e69a1f", "#3f9b4f", "#2f7fc1", "#8552b8")
WIDTH, HEIGHT, MARGIN = 640, 340, 44


def play(bot, seed):
    """Returns the visits and the summary's figures."""
    # The save is written thousands of times, so it is kept in memory.
    environment = os.environ | {"TMPDIR": "/dev/shm"}
    lines = subprocess.check_output([bot, "--seed", str(seed)], env=environment, text=True).splitlines()
    visits = list(csv.DictReader(line for line in lines if not line.startswith("#")))
    return visits, dict(line[2:].split("=") for line in lines if line.startswith("#"))


def picture(runs):
    days = 10 * (1 + int(max(float(visits[-1]["day"]) for visits in runs)) // 10)
    bosses = max(int(visits[-1]["bosses"]) for visits in runs)

    def x(day):
        return round(MARGIN + day / days * (WIDTH - 2 * MARGIN))

    def y(count):
        return round(HEIGHT - MARGIN - count / bosses * (HEIGHT - 2 * MARGIN))

    yield f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" width="{WIDTH}"'
    yield ' font-family="sans-serif" font-size="13" text-anchor="middle">'
    yield '<rect width="100%" height="100%" fill="#fffaf0"/>'
    yield f'<text x="{WIDTH // 2}" y="26" font-size="15">Bosses beaten, by day, on five seeds</text>'
    for day in range(0, days + 1, 10):
        yield f'<path d="M{x(day)} {y(0)}V{y(bosses)}" stroke="#e4dac6"/><text x="{x(day)}" y="{y(0) + 20}">{day}</text>'
    for count in range(0, bosses + 1, 20):
        yield f'<path d="M{x(0)} {y(count)}H{x(days)}" stroke="#e4dac6"/><text x="24" y="{y(count) + 4}">{count}</text>'
    for visits, colour in zip(runs, COLOURS):
        points = " ".join(f'{x(float(visit["day"]))},{y(int(visit["bosses"]))}' for visit in visits)
        yield f'<polyline fill="none" stroke="{colour}" stroke-width="1.5" points="{x(0)},{y(0)} {points}"/>'
    yield "</svg>\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with ThreadPoolExecutor(3) as pool:
        runs, summaries = zip(*pool.map(lambda seed: play(sys.argv[1], seed), SEEDS))
    Path(sys.argv[2]).write_text("\n".join(picture(runs)))
    print("| seed |", " | ".join(map(str, SEEDS)), "|")
    print("|---" * (len(SEEDS) + 1) + "|")
    for name in summaries[0]:
        print(f"| `{name}` |", " | ".join(summary[name] for summary in summaries), "|")


if __name__ == "__main__":
    main()

"""The hero pools. A pool gives each starting grade a share, which that grade's heroes divide evenly."""
import csv
from pathlib import Path

GREEN, BLUE, PURPLE, ORANGE = 0, 1, 3, 5
LAST_HERO_PROFESSION = 4

# Parts in ten thousand, by pool.
SHARES = {
    1: {GREEN: 5200, BLUE: 3900, PURPLE: 800, ORANGE: 100},  # every draw
    2: {PURPLE: 9000, ORANGE: 1000},  # the tenth of ten
    3: {ORANGE: 10000},  # the tenth of a royal ten
    4: {BLUE: 10000},  # blue soul stones and super boxes
    5: {PURPLE: 10000},  # purple soul stones
}


def heroes_by_grade():
    lines = Path(__file__).with_name("Hero.csv").read_text(encoding="utf-8").splitlines()
    grades = {}
    for hero in csv.DictReader(line for line in lines if not line.startswith("#")):
        if int(hero["ProfessionType"]) <= LAST_HERO_PROFESSION:
            grades.setdefault(int(hero["GradeType"]), []).append(int(hero["ID"]))
    return grades


def rows():
    heroes = heroes_by_grade()
    for pool, shares in SHARES.items():
        for grade, share in sorted(shares.items(), reverse=True):
            for hero in heroes[grade]:
                yield {"ID": pool * 10000 + hero, "HeroID": hero, "Probability": share // len(heroes[grade]), "PoolID": pool}

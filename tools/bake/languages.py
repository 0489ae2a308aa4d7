"""What tables and texts share: CSV files, and translations into the game's three languages."""
import csv
import json
import re

from .errors import ContentError
from .files import digest, run_filter

LANGUAGES = ("en", "zh", "zht")
_PLACEHOLDER = re.compile(r"\{(\d+)[^{}]*\}")


def read_csv(path):
    """The rows below the header as (line, {column: cell}), and the header. Blank lines and # comments are skipped."""
    try:
        lines = path.read_text(encoding="utf-8-sig").splitlines(keepends=True)
    except UnicodeDecodeError:
        raise ContentError.at(path, None, "not UTF-8") from None
    reader = csv.reader(lines, strict=True)
    header, rows = [], []
    try:
        for cells in reader:
            if not any(cell.strip() for cell in cells) or cells[0].startswith("#"):
                continue
            if not header:
                header = [cell.strip() for cell in cells]
                if len(set(header)) != len(header):
                    raise csv.Error("a column is named twice")
            elif len(cells) != len(header):
                raise csv.Error(f"{len(cells)} cells for {len(header)} columns (quote a cell that holds a comma)")
            else:
                rows.append((reader.line_num, dict(zip(header, cells))))
    except csv.Error as error:
        raise ContentError.at(path, reader.line_num, str(error)) from None
    return rows, header


def check_translation(english, chinese, what, path, line):
    if bool(english.strip()) != bool(chinese.strip()):
        raise ContentError.at(path, line, f"{what} has no {'zh' if english.strip() else 'en'} text")
    if set(_PLACEHOLDER.findall(english)) != set(_PLACEHOLDER.findall(chinese)):
        raise ContentError.at(path, line, f"{what} has different placeholders in en and zh")


def to_json(document):
    return json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode()


def to_traditional(job, simplified):
    """Converts UTF-8 bytes with OpenCC, then mends its choices from texts/zht_overrides.csv."""
    command = ["opencc", "-c", "s2twp.json"]
    text = job.cache.get(digest(command, simplified), lambda: run_filter(command, simplified, job.source)).decode()
    overrides = job.source / "texts/zht_overrides.csv"
    if overrides.is_file():
        for _, row in read_csv(overrides)[0]:
            text = text.replace(row["converted"], row["wanted"])
    return text.encode()


def localised_files(job, name, english, chinese):
    """The outputs for the JSON resource `name`, one in each language's folder."""
    simplified = to_json(chinese)
    documents = (to_json(english), simplified, to_traditional(job, simplified))
    return {f"resources/{language}/{name}.json": data for language, data in zip(LANGUAGES, documents)}

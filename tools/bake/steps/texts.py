"""The dictionaries of texts: every feature's file, merged into one JSON object per dictionary and language."""
from ..errors import ContentError, Faults
from ..files import files_under
from ..languages import check_translation, localised_files, read_csv

DICTIONARIES = ("BrivoText", "ScriptText", "UIPrefabText")
COLUMNS = ["key", "en", "zh"]
NEW_LINE = "$$$"


def bake(job):
    files, faults = {}, Faults()
    places = {}  # The game merges the dictionaries, so a key must be unique across all of them.
    for dictionary in DICTIONARIES:
        english, chinese = {}, {}
        for path in files_under(job.source / "texts" / dictionary, "*.csv"):
            with faults:
                for line, row in _read(path):
                    with faults:
                        _check(row, places, path, line)
                        english[row["key"]] = row["en"].replace("\n", NEW_LINE)
                        chinese[row["key"]] = row["zh"].replace("\n", NEW_LINE)
        files |= localised_files(job, dictionary, english, chinese)
    faults.check()
    return files


def _read(path):
    rows, header = read_csv(path)
    if header != COLUMNS:
        raise ContentError.at(path, 1, f"the columns must be {','.join(COLUMNS)}")
    return rows


def _check(row, places, path, line):
    key = row["key"]
    if key in places:
        raise ContentError.at(path, line, f"{key} is already defined at {places[key]}")
    places[key] = f"{path}:{line}"
    if not key or not (row["en"] + row["zh"]).strip():
        raise ContentError.at(path, line, "a row needs a key and its texts")
    check_translation(row["en"], row["zh"], key, path, line)

"""The game's tables, gathered into one "Data" document per language."""
import re
import runpy
import sys
import traceback

from ..errors import ContentError, Faults
from ..files import files_under
from ..languages import check_translation, localised_files, read_csv

_INTEGER = re.compile(r"-?(0|[1-9]\d*)")
_DECIMAL = re.compile(r"-?(0|[1-9]\d*)\.\d+")
_BOOLEANS = {"true": True, "false": False}


def bake(job):
    # Computed tables import the files beside them whose names begin with "_".
    sys.path.insert(0, str(job.source / "tables"))
    sys.dont_write_bytecode = True
    english, chinese, faults = {}, {}, Faults()
    for path in files_under(job.source / "tables"):
        if path.suffix not in _READERS or path.name.startswith("_"):
            continue
        with faults:
            if path.stem in english:
                raise ContentError.at(path, None, f"the table {path.stem} is defined twice")
            rows, header = _READERS[path.suffix](path)
            _check_translations(rows, header, path)
            english[path.stem] = _table(rows, header, "en")
            chinese[path.stem] = _table(rows, header, "zh")
    faults.check()
    return localised_files(job, "Data", english, chinese)


def _read_written(path):
    """A column is typed as a whole, so that a list with one element ("7" beside "7|8") stays text."""
    rows, header = read_csv(path)
    for column in header:
        filled = [row for _, row in rows if row[column].strip()]
        values = [_value(row[column].strip()) for row in filled]
        if ":" not in column and None not in values:
            for row, value in zip(filled, values):
                row[column] = value
    return rows, header


def _value(cell):
    if _INTEGER.fullmatch(cell):
        return int(cell)
    return float(cell) if _DECIMAL.fullmatch(cell) else _BOOLEANS.get(cell)


def _read_computed(path):
    try:
        rows = list(runpy.run_path(str(path))["rows"]())
    except Exception as error:
        lines = [frame.lineno for frame in traceback.extract_tb(error.__traceback__) if frame.filename == str(path)]
        raise ContentError.at(path, lines[-1] if lines else None, f"{type(error).__name__}: {error}") from None
    header = list(dict.fromkeys(column for row in rows for column in row))
    return [(None, {column: row.get(column, "") for column in header}) for row in rows], header


_READERS = {".csv": _read_written, ".py": _read_computed}


def _check_translations(rows, header, path):
    for column in header:
        name, _, suffix = column.partition(":")
        if suffix not in ("", "text", "en", "zh"):
            raise ContentError.at(path, None, f"the column {column} must end in :en, :zh or :text")
        if suffix in ("en", "zh") and not {f"{name}:en", f"{name}:zh"} <= set(header):
            raise ContentError.at(path, None, f"the column {name} needs both {name}:en and {name}:zh")
    for name in [column.removesuffix(":en") for column in header if column.endswith(":en")]:
        for line, row in rows:
            check_translation(row[f"{name}:en"], row[f"{name}:zh"], name, path, line)


def _table(rows, header, language):
    columns = [column for column in header if column.partition(":")[2] in ("", "text", language)]
    return {
        "Columes": [column.partition(":")[0] for column in columns],
        "Values": [[row[column] for column in columns] for _, row in rows],
    }

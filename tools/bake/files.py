"""Small helpers for files, hashes and external programs."""
import hashlib
import os
import subprocess
import tempfile

from .errors import ContentError


def digest(*parts):
    """A hash of byte strings and of anything with a stable repr."""
    state = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        state.update(b"%d:" % len(data) + data)
    return state.hexdigest()[:32]


def files_under(folder, pattern="*"):
    """The files below a folder in a fixed order, without hidden files and Python's caches."""
    return sorted(path for path in folder.rglob(pattern)
                  if path.is_file() and not path.name.startswith(".") and path.suffix != ".pyc")


def write_atomically(path, data):
    """A reader sees the old file or the new one, never a part of either."""
    path.parent.mkdir(parents=True, exist_ok=True)
    descriptor, temporary = tempfile.mkstemp(dir=path.parent, prefix=".")
    with os.fdopen(descriptor, "wb") as file:
        file.write(data)
    os.chmod(temporary, 0o644)
    os.replace(temporary, path)


def run_filter(command, data, source):
    """Pipes `data` through a program. A failure is reported as a fault of the file `source`."""
    try:
        result = subprocess.run(command, input=data, capture_output=True, check=False)
    except FileNotFoundError:
        raise ContentError(f"error: {command[0]} is not installed; run scripts/setup") from None
    if result.returncode != 0:
        raise ContentError.at(source, None, f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout

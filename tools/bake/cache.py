"""Expensive results, kept by the hash of what they were made from and shared by all of a user's checkouts."""
import contextlib
import os
from pathlib import Path

from .files import write_atomically

SIZE_LIMIT = 1 << 30


class Cache:
    def __init__(self, folder=None):
        self._folder = folder or Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "emberline-bake"
        self._has_grown = False

    def get(self, key, make):
        """The bytes kept under `key`; `make()` supplies them the first time."""
        path = self._folder / key
        with contextlib.suppress(OSError):
            os.utime(path)
            if data := path.read_bytes():
                return data
        data = make()
        with contextlib.suppress(OSError):  # Without a writable cache the bake is only slower.
            write_atomically(path, data)
            self._has_grown = True
        return data

    def trim(self):
        """Drops the entries used longest ago until the rest fit the limit."""
        if not self._has_grown:
            return
        with contextlib.suppress(OSError):  # Another checkout may be trimming too.
            entries = [(path.stat(), path) for path in self._folder.iterdir()]
            total = 0
            for status, path in sorted(entries, key=lambda entry: -entry[0].st_mtime):
                total += status.st_size
                if total > SIZE_LIMIT:
                    path.unlink()

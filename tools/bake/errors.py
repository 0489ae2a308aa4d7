"""Faults in the content, worded like a compiler's so that editors can jump to them."""


class ContentError(Exception):
    """One or more faults, one a line."""

    @classmethod
    def at(cls, path, line, message):
        """A fault in a file; `line` is None when it has no particular line."""
        return cls(f"{path}:{line}: error: {message}" if line else f"{path}: error: {message}")


class Faults:
    """Collects the faults of several `with` blocks, so that one bake reports them all."""

    def __init__(self):
        self._found = []

    def __enter__(self):
        return self

    def __exit__(self, kind, error, traceback):
        if not isinstance(error, ContentError):
            return False
        self._found.append(str(error))
        return True

    def check(self):
        if self._found:
            raise ContentError("\n".join(dict.fromkeys(self._found)))

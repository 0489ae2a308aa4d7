"""Runs the steps whose sources have changed and keeps the output folder equal to what the steps produce."""
import fcntl
import importlib
import json
import os
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .cache import Cache
from .errors import ContentError, Faults
from .files import digest, files_under, write_atomically

MANIFEST = ".manifest.json"


class Job:
    """What a step works with: the content folder `source`, the `cache` and the worker threads."""

    def __init__(self, source, cache, workers):
        self.source = source
        self.cache = cache
        self._workers = workers

    def map(self, function, items):
        """Calls `function` on each item in parallel, and reports the faults of all of them."""
        results, faults = [], Faults()
        for future in [self._workers.submit(function, item) for item in items]:
            with faults:
                results.append(future.result())
        faults.check()
        return results


def bake(source, output, steps, cache=None):
    """Brings `output` up to date and returns the names of the steps that had to run."""
    if not source.is_dir():
        raise ContentError.at(source, None, "no such content folder")
    output.mkdir(parents=True, exist_ok=True)
    lock = os.open(output, os.O_RDONLY)
    try:
        fcntl.flock(lock, fcntl.LOCK_EX)  # Presets share the folder and may be built at the same time.
        return _update(source, output, steps, cache or Cache())
    finally:
        os.close(lock)


def _update(source, output, steps, cache):
    manifest = _read_manifest(output)
    code = _fingerprint([Path(__file__).parent])
    stamps = {name: digest(code, _fingerprint([source / part for part in inputs])) for name, inputs in steps.items()}
    stale = [name for name in steps if not _is_fresh(manifest.get(name), stamps[name], output)]
    manifest = {name: manifest[name] for name in steps if name not in stale}
    if stale:
        _write_manifest(output, manifest)  # An interrupted step must not pass for a finished one.

    faults = Faults()
    with ThreadPoolExecutor(os.cpu_count()) as workers, ThreadPoolExecutor(len(steps)) as runners:
        job = Job(source, cache, workers)
        modules = {name: importlib.import_module(f".steps.{name}", __package__) for name in stale}
        for name, future in [(name, runners.submit(module.bake, job)) for name, module in modules.items()]:
            with faults:
                files = future.result()
                _write_changed(output, files)
                manifest[name] = {"stamp": stamps[name], "files": sorted(files)}
    if stale:
        _write_manifest(output, manifest)
        cache.trim()
    faults.check()
    _remove_strays(output, manifest)
    return stale


def _fingerprint(paths):
    entries = []
    for path in paths:
        for file in [path] if path.is_file() else files_under(path):
            status = file.stat()
            entries.append((str(file), status.st_mtime_ns, status.st_size))
    return digest(entries)


def _is_fresh(entry, stamp, output):
    return entry and entry["stamp"] == stamp and all((output / name).is_file() for name in entry["files"])


def _read_manifest(output):
    try:
        return json.loads((output / MANIFEST).read_bytes())
    except (FileNotFoundError, ValueError):
        if files_under(output) and not (output / MANIFEST).exists():
            raise ContentError.at(output, None, "holds files that are not baked content; choose an empty folder") from None
        return {}


def _write_manifest(output, manifest):
    write_atomically(output / MANIFEST, json.dumps(manifest).encode())


def _write_changed(output, files):
    for name, data in files.items():
        path = output / name
        if not path.is_file() or path.read_bytes() != data:
            write_atomically(path, data)


def _remove_strays(output, manifest):
    wanted = {output / name for entry in manifest.values() for name in entry["files"]}
    for path in files_under(output):
        if path not in wanted:
            path.unlink()

"""The settings. The client's configuration ships enciphered with the DES key; the others are copied."""
import json
import subprocess

from ..errors import ContentError, Faults
from ..files import files_under

# The lengths in bytes that each cipher allows for its key and its iv.
KEY_LENGTHS = {"AESKey": {"key": (16, 24, 32), "iv": (16,)}, "DESKey": {"key": (8,), "iv": (8,)}}


def bake(job):
    folder = job.source / "config"
    files, faults = {}, Faults()
    for path in files_under(folder):
        with faults:
            _read_settings(path)
            if path.stem == "ClientConfig":
                files["resources/ClientConfig.txt"] = _encipher(path, _read_settings(folder / "DESKey.json"))
            else:
                files[f"resources/{path.relative_to(folder)}"] = path.read_bytes()
    faults.check()
    return files


def _read_settings(path):
    try:
        settings = json.loads(path.read_bytes())
    except (OSError, ValueError) as error:
        raise ContentError.at(path, getattr(error, "lineno", None), error) from None
    if not isinstance(settings, dict):
        raise ContentError.at(path, None, "settings must be a JSON object")
    for field, lengths in KEY_LENGTHS.get(path.stem, {}).items():
        if not isinstance(settings.get(field), str) or len(settings[field].encode()) not in lengths:
            raise ContentError.at(path, None, f'"{field}" must be a text of {" or ".join(map(str, lengths))} bytes')
    return settings


def _encipher(path, des):
    # Triple DES with one key three times is plain DES, and needs no legacy provider.
    command = ["openssl", "enc", "-des-ede3-cbc", "-base64", "-A", "-in", path,
               "-K", des["key"].encode().hex() * 3, "-iv", des["iv"].encode().hex()]
    result = subprocess.run(command, capture_output=True)
    if result.returncode != 0:
        raise ContentError.at(path, None, f"openssl failed: {result.stderr.decode().strip()}")
    return result.stdout

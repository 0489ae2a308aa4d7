"""Pages as PNG files that are quick to read back.

Rows are stored without a filter. The art is flat colour, which compresses as well without one, and a page then
decodes in half the time: the game reads its pages while the player waits.
"""
import struct
import zlib
from pathlib import Path

import numpy

from ..files import digest

CODE = digest(Path(__file__).read_bytes())
_LEVEL = 6
_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_RGBA = 6


def encode(image):
    pixels = numpy.asarray(image.convert("RGBA"))
    height, width, channels = pixels.shape
    rows = numpy.concatenate([numpy.zeros((height, 1), numpy.uint8), pixels.reshape(height, width * channels)], axis=1)
    header = struct.pack(">IIBBBBB", width, height, 8, _RGBA, 0, 0, 0)
    data = zlib.compress(rows.tobytes(), _LEVEL)
    return _SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", data) + _chunk(b"IEND", b"")


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

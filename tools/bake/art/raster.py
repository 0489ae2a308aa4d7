"""Draws a picture into pixels that are ready to be packed."""
import io
import struct
from dataclasses import dataclass
from pathlib import Path

import numpy
from PIL import Image

from ..files import digest, run_filter

# Pixels repeated round each sprite, so that filtering never reads a neighbour on the page.
GUTTER = 2
_BLEED_ROUNDS = 2
_BOX = struct.Struct("<4I")
_CODE = digest(Path(__file__).read_bytes())


@dataclass(frozen=True)
class Raster:
    """The part of a picture that was kept, in pixels. The PNG is larger by the gutter on every side."""

    key: str
    left: int
    top: int
    width: int
    height: int
    png: bytes


def render(picture, width, height):
    """The whole picture as a PNG of the given size."""
    return run_filter(["rsvg-convert", "-w", str(width), "-h", str(height)], picture.svg, picture.source)


def rasterise(picture, cache):
    key = digest(_CODE, picture.svg)
    data = cache.get(key, lambda: _draw(picture))
    return Raster(key, *_BOX.unpack_from(data), data[_BOX.size:])


def encode(image):
    output = io.BytesIO()
    image.save(output, "PNG", compress_level=2)
    return output.getvalue()


def _draw(picture):
    image = Image.open(io.BytesIO(render(picture, *picture.pixel_size))).convert("RGBA")
    left, top, right, bottom = (0, 0, *image.size) if any(picture.border) else _visible_box(image)
    pixels = numpy.array(image)[top:bottom, left:right]
    _bleed(pixels)
    padded = numpy.pad(pixels, ((GUTTER, GUTTER), (GUTTER, GUTTER), (0, 0)), mode="edge")
    return _BOX.pack(left, top, right - left, bottom - top) + encode(Image.fromarray(padded))


def _visible_box(image):
    """Keeps one clear pixel all round, which smooths the edges of a turned sprite."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 0, 0)
    return max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)


def _bleed(pixels):
    """Gives clear pixels the colour of a visible neighbour; filtering would otherwise darken every edge."""
    coloured = pixels[..., 3] > 0
    before, after, whole = slice(None, -1), slice(1, None), slice(None)
    shifts = [((before, whole), (after, whole)), ((after, whole), (before, whole)),
              ((whole, before), (whole, after)), ((whole, after), (whole, before))]
    for target, neighbour in shifts * _BLEED_ROUNDS:
        fill = coloured[neighbour] & ~coloured[target]
        pixels[target][fill, :3] = pixels[neighbour][fill, :3]
        coloured[target] |= fill

"""The two fonts, taken from the system's packages."""
from pathlib import Path

from ..errors import ContentError

FONTS = {
    "fonts/main.ttf": Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"),
    "fonts/fallback.ttc": Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
}


def bake(job):
    for path in FONTS.values():
        if not path.is_file():
            raise ContentError.at(path, None, "this font is not installed; run scripts/setup")
    return {name: path.read_bytes() for name, path in FONTS.items()}

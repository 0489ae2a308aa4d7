"""The fonts, taken from the system's packages: the main face, a fallback for Chinese, and faces for the other scripts
a player may type and for emoji."""
from pathlib import Path

from ..errors import ContentError

NOTO = Path("/usr/share/fonts/truetype/noto")
FONTS = {
    "fonts/main.ttf": Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"),
    "fonts/fallback.ttc": Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
    "fonts/arabic.ttf": NOTO / "NotoSansArabic-Bold.ttf",
    "fonts/hebrew.ttf": NOTO / "NotoSansHebrew-Bold.ttf",
    "fonts/devanagari.ttf": NOTO / "NotoSansDevanagari-Bold.ttf",
    "fonts/thai.ttf": NOTO / "NotoSansThai-Bold.ttf",
    "fonts/emoji.ttf": NOTO / "NotoColorEmoji.ttf",
}


def bake(job):
    for path in FONTS.values():
        if not path.is_file():
            raise ContentError.at(path, None, "this font is not installed; run scripts/setup")
    return {name: path.read_bytes() for name, path in FONTS.items()}

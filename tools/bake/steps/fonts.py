"""The fonts, taken from the system's packages: the main face, a face for each written form of Chinese, and faces for
the other scripts a player may type and for emoji.

Traditional Chinese is drawn in the Taiwan face of a large collection, cut down to the characters that the game's
traditional texts use and those that a player is likely to type in a name."""
import io
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

from ..errors import ContentError
from ..files import digest
from . import tables, texts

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
TRADITIONAL = "fonts/traditional.otf"
CJK_COLLECTION = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")
TAIWAN_FAMILY = "Noto Sans CJK TC"

# Punctuation, symbols and full-width forms, which a Chinese text draws from its own face.
CJK_BLOCKS = [(0x00B7, 0x00B7), (0x2010, 0x203B), (0x3000, 0x303F), (0xFE30, 0xFE4F), (0xFF00, 0xFFEF)]
# What a player may type in a name: the characters of everyday use in Taiwan, the first level of the Big5 code.
COMMON_FIRST, COMMON_LAST = 0xA440, 0xC67E


def bake(job):
    for path in [*FONTS.values(), CJK_COLLECTION]:
        if not path.is_file():
            raise ContentError.at(path, None, "this font is not installed; run scripts/setup")
    files = {name: path.read_bytes() for name, path in FONTS.items()}
    characters = _traditional_characters(job) | _common_traditional() | _blocks()
    wanted = "".join(sorted(characters))
    files[TRADITIONAL] = job.cache.get(digest("traditional face", CJK_COLLECTION.stat().st_size, wanted),
                                       lambda: _cut(wanted))
    return files


def _traditional_characters(job):
    """Every character of the traditional texts and tables, and of the templates (which name the languages)."""
    found = set()
    for step in (texts, tables):
        for name, data in step.bake(job).items():
            if name.startswith("resources/zht/"):
                found |= set(data.decode())
    for path in (job.source / "templates").rglob("*.xml"):
        found |= set(path.read_text(encoding="utf-8"))
    return {character for character in found if ord(character) >= 0x80}


def _common_traditional():
    found = set()
    for code in range(COMMON_FIRST, COMMON_LAST + 1):
        if 0x40 <= code & 0xFF <= 0x7E or 0xA1 <= code & 0xFF <= 0xFE:
            try:
                found.add(code.to_bytes(2, "big").decode("big5"))
            except UnicodeDecodeError:
                pass
    return found


def _blocks():
    return {chr(code) for first, last in CJK_BLOCKS for code in range(first, last + 1)}


def _cut(wanted):
    number = _face_number(CJK_COLLECTION, TAIWAN_FAMILY)
    font = TTFont(CJK_COLLECTION, fontNumber=number)
    options = subset.Options()
    options.layout_features = []  # Chinese takes one glyph a character, straight from the character map.
    options.name_IDs = [1, 2, 4]
    options.notdef_outline = True
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=[ord(character) for character in wanted])
    cutter.subset(font)
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def _face_number(collection, family):
    for number, font in enumerate(TTCollection(collection, lazy=True).fonts):
        if font["name"].getDebugName(1) == family:
            return number
    raise ContentError.at(collection, None, f"has no face of the family {family}")

"""Packs every picture onto pages and writes, for each atlas, where its sprites lie."""
import io
from collections import defaultdict
from dataclasses import dataclass

from PIL import Image

from ..art.figure import figure_pictures
from ..art.packing import pack
from ..art.picture import Palette, Picture
from ..art import png
from ..art.raster import GUTTER, Raster, rasterise
from ..errors import ContentError
from ..files import digest, files_under
from ..xml_file import read_xml

PAGE_SIZE = 2048
# A picture with more pixels than this is a backdrop: it gets a page of its own, loaded only when it is shown.
SHARED_AREA_LIMIT = 500_000
# Atlases that are drawn together share pages. An atlas belongs to the family of its first folder, else to the interface.
FAMILIES = {"Effects": "effects", "Figures": "figures", "Maps": "scenery"}


def drawn_pictures(job, palette):
    """The pictures that have a file each: art/<Atlas>/<name>.svg."""
    art = job.source / "art"

    def read(path):
        return Picture.from_svg(str(path.parent.relative_to(art)), path.stem, read_xml(path), palette, path)

    return job.map(read, [path for path in files_under(art, "*.svg") if path.parent not in (art, art / "Figures")])


# Functions of (job, palette) that return pictures. A step that derives pictures from other sources adds its own.
PICTURE_SOURCES = [drawn_pictures, figure_pictures]


@dataclass
class Sprite:
    picture: Picture
    raster: Raster
    page: str = ""
    x: int = 0  # Of the gutter's corner.
    y: int = 0

    @property
    def padded_size(self):
        return self.raster.width + 2 * GUTTER, self.raster.height + 2 * GUTTER


def bake(job):
    palette = Palette(job.source)
    pictures = [picture for source in PICTURE_SOURCES for picture in source(job, palette)]
    _check_names(pictures)
    sprites = job.map(lambda picture: Sprite(picture, rasterise(picture, job.cache)), pictures)
    _place(sprites)

    pages = _group(sprites, lambda sprite: f"pages/{sprite.page}")
    files = dict(zip(pages, job.map(lambda page: _page_png(page, job.cache), pages.values())))
    for name, atlas in _group(sprites, lambda sprite: sprite.picture.atlas).items():
        files[f"resources/{name}.atlas"] = "".join(map(_atlas_line, atlas)).encode()
    return files


def _group(sprites, key):
    groups = defaultdict(list)
    for sprite in sprites:
        groups[key(sprite)].append(sprite)
    return groups


def _check_names(pictures):
    seen = {}
    for picture in pictures:
        name = f"{picture.atlas}/{picture.name}"
        first = seen.setdefault(name.lower(), picture)
        if first is not picture:
            raise ContentError.at(picture.source, None, f"the sprite {name} also comes from {first.source}")


def _family(sprite):
    """The name of the pages that a sprite shares, or None for one that needs its own."""
    width, height = sprite.padded_size
    if width * height > SHARED_AREA_LIMIT or max(width, height) > PAGE_SIZE:
        return None
    return FAMILIES.get(sprite.picture.atlas.partition("/")[0], "interface")


def _place(sprites):
    for family, members in _group(sprites, _family).items():
        if family is None:
            for sprite in members:
                sprite.page = f"{sprite.picture.atlas.replace('/', '.')}.{sprite.picture.name}.png"
            continue
        groups = _whole_atlases_by_page(members) if family == "figures" else [members]
        for first, group in enumerate(groups):
            for sprite, (number, x, y) in zip(group, _pack(group)):
                sprite.page, sprite.x, sprite.y = f"{family}{first + number}.png", x, y


def _pack(sprites):
    return pack([sprite.padded_size for sprite in sprites], PAGE_SIZE)


def _whole_atlases_by_page(sprites):
    """Fills pages without splitting an atlas: a figure whose parts lay on two pages would cost a draw call for each."""
    pages = [[]]
    for atlas in _group(sprites, lambda sprite: sprite.picture.atlas).values():
        if any(number > 0 for number, _, _ in _pack(pages[-1] + atlas)):
            pages.append([])
        pages[-1] += atlas
    return pages


def _page_png(sprites, cache):
    if _family(sprites[0]) is None:
        raster = sprites[0].raster
        return cache.get(digest(png.CODE, raster.key), lambda: png.encode(Image.open(io.BytesIO(raster.png))))

    size = (max(sprite.x + sprite.padded_size[0] for sprite in sprites), max(sprite.y + sprite.padded_size[1] for sprite in sprites))

    def compose():
        page = Image.new("RGBA", size)
        for sprite in sprites:
            page.paste(Image.open(io.BytesIO(sprite.raster.png)), (sprite.x, sprite.y))
        return png.encode(page)

    return cache.get(digest(png.CODE, size, [(sprite.raster.key, sprite.x, sprite.y) for sprite in sprites]), compose)


def _atlas_line(sprite):
    picture, raster = sprite.picture, sprite.raster
    unit_x, unit_y = (length / pixels for length, pixels in zip(picture.size, picture.pixel_size))
    numbers = (sprite.x + GUTTER, sprite.y + GUTTER, raster.width, raster.height, *picture.size,
               raster.left * unit_x, raster.top * unit_y, raster.width * unit_x, raster.height * unit_y,
               *picture.pivot, *picture.border)
    return " ".join([picture.name, sprite.page, *(f"{number:g}" for number in numbers)]) + "\n"

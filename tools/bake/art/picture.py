"""A picture: one self-contained SVG document that becomes one sprite."""
import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from ..errors import ContentError
from ..xml_file import read_xml

SVG = "{http://www.w3.org/2000/svg}"
ElementTree.register_namespace("", SVG.strip("{}"))
_URL = re.compile(r"url\(#([^)]+)\)")


def references(element):
    """The ids that an element and its descendants refer to."""
    found = set()
    for node in element.iter():
        for attribute, value in node.items():
            if attribute.endswith("href") and value.startswith("#"):
                found.add(value[1:])
            elif "url(" in value:
                found.update(_URL.findall(value))
    return found


def _ids(element):
    return {node.get("id") for node in element.iter()} - {None}


class Palette:
    """The definitions of art/palette.svg, which every picture may use."""

    def __init__(self, source):
        self.path = source / "art/palette.svg"
        definitions = read_xml(self.path).findall(f"{SVG}defs/*") if self.path.is_file() else []
        self._by_id = {name: definition for definition in definitions for name in _ids(definition)}

    def needed_by(self, root, source):
        """Only what the picture uses, so that an edit of the palette leaves most pictures in the cache."""
        needed, known = [], _ids(root)
        missing = references(root) - known
        while missing:
            name = min(missing)
            if name not in self._by_id:
                raise ContentError.at(source, None, f"#{name} is defined neither here nor in the palette")
            definition = self._by_id[name]
            needed.append(definition)
            known |= _ids(definition)
            missing = (missing | references(definition)) - known
        return needed


@dataclass(frozen=True)
class Picture:
    """Lengths are in canvas units, from the picture's top left corner."""

    atlas: str
    name: str
    svg: bytes
    source: Path
    size: tuple
    pivot: tuple
    border: tuple  # left, top, right, bottom
    scale: float  # pixels per unit

    @classmethod
    def from_svg(cls, atlas, name, root, palette, source):
        """Makes a picture of an <svg> element, which is left unchanged. Faults are reported against `source`."""

        def numbers(attribute, count, default=None):
            try:
                values = tuple(map(float, root.get(attribute).replace(",", " ").split())) if attribute in root.attrib else default
            except ValueError:
                values = None
            if values is None or len(values) != count:
                raise ContentError.at(source, None, f"{attribute} must be {count} number(s)")
            return values

        if root.tag != f"{SVG}svg":
            raise ContentError.at(source, None, f'the root must be <svg xmlns="{SVG.strip("{}")}">')
        if any(character.isspace() for character in name):
            raise ContentError.at(source, None, "a sprite's name cannot hold a space")
        left, top, width, height = numbers("viewBox", 4)
        pivot_x, pivot_y = numbers("data-pivot", 2, (left + width / 2, top + height / 2))
        border = numbers("data-border", 4, (0, 0, 0, 0))
        (scale,) = numbers("data-scale", 1, (1,))
        if min(width, height, scale) <= 0:
            raise ContentError.at(source, None, "the viewBox's size and data-scale must be positive")
        if min(border) < 0 or border[0] + border[2] > width or border[1] + border[3] > height:
            raise ContentError.at(source, None, "data-border does not fit the viewBox")

        document = ElementTree.Element(root.tag, root.attrib, width=str(width), height=str(height))
        ElementTree.SubElement(document, f"{SVG}defs").extend(palette.needed_by(root, source))
        document.extend(root)
        svg = ElementTree.tostring(document)
        return cls(atlas, name, svg, source, (width, height), (pivot_x - left, pivot_y - top), border, scale)

    @property
    def pixel_size(self):
        return tuple(max(1, round(length * self.scale)) for length in self.size)

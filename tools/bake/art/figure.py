"""A figure: one drawing whose top-level elements are the pieces of a cut-out, and the pictures made from it."""
import re
from xml.etree import ElementTree

from ..errors import ContentError
from ..files import files_under
from ..xml_file import read_xml
from .picture import SVG, Picture
from .rig import read_numbers, read_rig

KIT = "kit.svg"
PIXELS_PER_UNIT = 1.5
PORTRAIT_SIZE = 132
PORTRAIT_CORNER = 20
POSTER_SIZE = 480
# What every shape has unless it, or the figure's root, says otherwise.
OUTLINE = {"stroke": "#2b1b33", "stroke-width": "4.5", "stroke-linejoin": "round", "stroke-linecap": "round"}


def read_figures(job):
    folder = job.source / "art/Figures"
    kit = list(read_xml(folder / KIT)) if (folder / KIT).is_file() else []
    paths = [path for path in files_under(folder, "*.svg") if path.parent == folder and path.name != KIT]
    return job.map(lambda path: Figure(path, kit, job.source / "rigs"), paths)


def figure_pictures(job, palette):
    return [picture for figure in read_figures(job) for picture in figure.pictures(palette)]


class Figure:
    def __init__(self, path, kit, rigs):
        self.path = path
        self.resource = f"Figures/{path.stem}"
        self._root = read_xml(path)
        rig_path = rigs / f"{self._root.get('data-rig')}.xml"
        if not rig_path.is_file():
            raise ContentError.at(path, None, "data-rig must name a file of rigs/")
        self.rig = read_rig(rig_path)
        (self.size,) = read_numbers(self._root.get("data-size", "1"), 1, path, "data-size")
        self._definitions = kit + self._root.findall(f"{SVG}defs")
        self._pieces = [element for element in self._root if element.tag != f"{SVG}defs"]
        self.piece_bones = [piece.get("data-bone", "") for piece in self._pieces]
        self.pivots = {name: bone.pivot for name, bone in self.rig.bones.items()}
        for piece, bone in zip(self._pieces, self.piece_bones):
            if bone not in self.rig.bones:
                raise ContentError.at(path, None, f'data-bone="{bone}" is not a bone of {rig_path.name}')
            if pivot := piece.get("data-pivot"):
                self.pivots[bone] = read_numbers(pivot, 2, path, f"the pivot of {bone}")

    def pictures(self, palette):
        def picture(atlas, name, view, elements, **attributes):
            outline = {key: self._root.get(key, value) for key, value in OUTLINE.items()}
            root = ElementTree.Element(f"{SVG}svg", {**outline, **attributes}, viewBox=view)
            root.extend(self._definitions + elements)
            return Picture.from_svg(atlas, name, root, palette, self.path)

        # Every piece has the figure's origin for its pivot, so that a skeleton at rest is the drawing itself.
        placing = {"data-pivot": "0 0", "data-scale": f"{PIXELS_PER_UNIT * self.size:g}"}
        for index, piece in enumerate(self._pieces):
            yield picture(self.resource, str(index), self._root.get("viewBox", ""), [piece], **placing)

        number = re.sub(r"\D", "", self.path.stem)
        portrait_view = f"0 0 {PORTRAIT_SIZE} {PORTRAIT_SIZE}"
        if "data-portrait" in self._root.attrib:
            yield picture("HeroIcon", number, portrait_view, self._portrait())
        if avatar := self._root.get("data-avatar"):
            name, _, background = avatar.partition(" ")
            yield picture("Avatar", name, portrait_view, self._portrait(background or "none"))
        if "data-poster" in self._root.attrib:
            yield picture("Character", f"{number}_0", f"0 0 {POSTER_SIZE} {POSTER_SIZE}", [self._crop("data-poster", POSTER_SIZE)])

    def _crop(self, attribute, size, without=None):
        """The figure at rest, with the square "left top side" of the drawing brought to `size`.

        `without` names a bone to leave out, with all that hangs from it.
        """
        left, top, side = read_numbers(self._root.get(attribute, ""), 3, self.path, attribute)
        group = ElementTree.Element(f"{SVG}g", transform=f"scale({size / side:g}) translate({-left:g} {-top:g})")
        group.extend(piece for piece, bone in zip(self._pieces, self.piece_bones) if self._is_shown(bone, without))
        return group

    def _is_shown(self, name, without):
        bone = self.rig.bones[name]
        return name != without and not bone.hidden and (not bone.parent or self._is_shown(bone.parent, without))

    def _portrait(self, background="none"):
        square = {"width": str(PORTRAIT_SIZE), "height": str(PORTRAIT_SIZE), "rx": str(PORTRAIT_CORNER)}
        clip = ElementTree.Element(f"{SVG}clipPath", id="portrait-corners")
        ElementTree.SubElement(clip, f"{SVG}rect", square)
        clipped = ElementTree.Element(f"{SVG}g", {"clip-path": "url(#portrait-corners)"})
        ElementTree.SubElement(clipped, f"{SVG}rect", square, fill=background, stroke="none")
        clipped.append(self._crop("data-portrait", PORTRAIT_SIZE, without="weapon"))
        return [clip, clipped]

"""Joins each figure with its rig into the .skeleton file that the game reads. The pieces are packed with the atlases."""
from xml.etree import ElementTree

from ..art.figure import read_figures


def bake(job):
    return {f"resources/{figure.resource}.skeleton": _skeleton(figure) for figure in read_figures(job)}


def _skeleton(figure):
    root = ElementTree.Element("Skeleton", scale=f"{figure.rig.scale * figure.size:g}")
    used = _bones_in_use(figure)
    for name, bone in figure.rig.bones.items():
        if name in used:
            x, y = figure.pivots[name]
            ElementTree.SubElement(root, "Bone", name=name, parent=bone.parent, x=f"{x:g}", y=f"{y:g}", alpha="0" if bone.hidden else "1")
    for index, bone in enumerate(figure.piece_bones):
        ElementTree.SubElement(root, "Piece", sprite=f"{figure.resource}/{index}", bone=bone)
    for animation in figure.rig.animations.values():
        ElementTree.SubElement(root, "Animation", animation.attrib).extend(track for track in animation if track.get("bone") in used)
    ElementTree.indent(root)
    return ElementTree.tostring(root)


def _bones_in_use(figure):
    """A figure without a tail does not pay for wagging one."""
    used = set()
    for bone in figure.piece_bones:
        while bone:
            used.add(bone)
            bone = figure.rig.bones[bone].parent
    return used

"""A rig: the bones and animations that the figures of one body type share."""
from dataclasses import dataclass, field
from xml.etree import ElementTree

from ..errors import ContentError
from ..xml_file import read_xml

CHANNELS = ("x", "y", "rotate", "scaleX", "scaleY", "alpha")
EASES = ("smooth", "linear", "in", "out")


def read_numbers(text, count, path, what):
    try:
        numbers = tuple(map(float, text.split()))
    except ValueError:
        numbers = ()
    if len(numbers) != count:
        raise ContentError.at(path, None, f'{what} must be {count} number(s), not "{text}"')
    return numbers


@dataclass(frozen=True)
class Bone:
    parent: str
    pivot: tuple
    hidden: bool  # Unseen until an animation raises its alpha.


@dataclass
class Rig:
    scale: float = 1  # Canvas units to a unit of the drawing.
    bones: dict = field(default_factory=dict)  # Parents come before their children.
    animations: dict = field(default_factory=dict)  # <Animation> elements in the form that the game reads.


def read_rig(path, derived=()):
    """A rig with everything that it takes from its `base`; a bone or an animation of the same name replaces the base's."""
    root = read_xml(path)
    rig = Rig()
    if base := root.get("base"):
        base_path = path.with_name(f"{base}.xml")
        if not base_path.is_file() or base_path in derived:
            raise ContentError.at(path, None, f'"{base}" cannot be the base of this rig')
        rig = read_rig(base_path, (*derived, path))
    if "scale" in root.attrib:
        (rig.scale,) = read_numbers(root.get("scale"), 1, path, "scale")
    for element in root:
        name = element.get("name")
        if element.tag == "Bone" and name:
            _add_bone(rig, name, element, path)
        elif element.tag == "Animation" and name:
            rig.animations[name] = _animation(rig, name, element, path)
        else:
            raise ContentError.at(path, None, f"<{element.tag}> is not a named <Bone> or <Animation>")
    return rig


def _add_bone(rig, name, element, path):
    parent = element.get("parent", "")
    pivot = read_numbers(element.get("pivot", "0 0"), 2, path, f"the pivot of {name}")
    rig.bones[name] = Bone(parent, pivot, element.get("hidden") == "true")
    names = list(rig.bones)
    if parent and parent not in names[:names.index(name)]:
        raise ContentError.at(path, None, f'the parent "{parent}" of {name} must be declared before it')


def _animation(rig, name, element, path):
    (length,) = read_numbers(element.get("length", ""), 1, path, f"the length of {name}")
    if length <= 0:
        raise ContentError.at(path, None, f"the length of {name} must be positive")
    baked = ElementTree.Element("Animation", name=name, length=f"{length:g}", plays="0" if element.get("loop") == "true" else "1")
    for track in element:
        settings = dict(track.attrib)
        bone, repeats = settings.pop("bone", ""), settings.pop("repeat", "false")
        if bone not in rig.bones:
            raise ContentError.at(path, None, f'{name} moves the unknown bone "{bone}"')
        if scale := settings.pop("scale", None):
            settings.update(scaleX=scale, scaleY=scale)
        for channel, text in settings.items():
            if channel not in CHANNELS:
                raise ContentError.at(path, None, f'{name}: "{channel}" is not one of {", ".join(CHANNELS)}')
            keys = _keys(text, length, path, f"{name}: {channel} of {bone}")
            ElementTree.SubElement(baked, "Track", bone=bone, channel=channel, repeat=repeats, keys=keys)
    return baked


def _keys(text, length, path, what):
    """Turns "time:value[:ease] ..." into triples of numbers."""
    keys = []
    for key in text.split():
        try:
            time, value, *ease = key.split(":", 2)
            keys.append((float(time), float(value), EASES.index(ease[0]) if ease else 0))
        except ValueError:
            raise ContentError.at(path, None, f'{what}: "{key}" is not time:value or time:value:ease') from None
    times = [key[0] for key in keys]
    if not times or times != sorted(set(times)) or times[0] < 0 or times[-1] > length:
        raise ContentError.at(path, None, f"{what}: the times must rise, between 0 and {length:g}")
    return " ".join(f"{number:g}" for key in keys for number in key)

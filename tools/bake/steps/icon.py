"""The window's icon."""
from ..art.picture import Palette, Picture
from ..art.raster import render
from ..xml_file import read_xml

SIZE = 256


def bake(job):
    path = job.source / "icon.svg"
    picture = Picture.from_svg("", "icon", read_xml(path), Palette(job.source), path)
    return {"icon.png": render(picture, SIZE, SIZE)}

"""What emberline-services serves: its files as they are written, and its pictures as PNG."""
from ..art.picture import Palette, Picture
from ..art.raster import render
from ..files import files_under
from ..xml_file import read_xml


def bake(job):
    files, palette = {}, Palette(job.source)
    for path in files_under(job.source / "services"):
        name = path.relative_to(job.source)
        if path.suffix == ".svg":
            picture = Picture.from_svg("", path.stem, read_xml(path), palette, path)
            files[str(name.with_suffix(".png"))] = render(picture, *picture.pixel_size)
        else:
            files[str(name)] = path.read_bytes()
    return files

"""Reading XML, with faults that name the file and the line."""
from xml.etree import ElementTree

from .errors import ContentError


def read_xml(path):
    """The root element of a file."""
    try:
        return ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ContentError.at(path, error.position[0], str(error).split(":")[0]) from None

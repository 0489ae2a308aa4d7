"""Files that the game reads just as they are written."""
from ..errors import Faults
from ..files import files_under
from ..xml_file import read_xml

DESTINATIONS = {"templates": "resources", "resources": "resources", "streaming": "streaming"}


def bake(job):
    files, faults = {}, Faults()
    for folder, destination in DESTINATIONS.items():
        for path in files_under(job.source / folder):
            with faults:
                if path.suffix == ".xml":
                    read_xml(path)
                files[f"{destination}/{path.relative_to(job.source / folder)}"] = path.read_bytes()
    faults.check()
    return files

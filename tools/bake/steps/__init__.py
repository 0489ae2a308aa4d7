"""The steps of the bake.

A step is a module of this package with a function `bake(job)`, which returns {output path: bytes} or raises
ContentError. It is imported and run only when one of its sources, or the bake's own code, has changed.
"""

# Each step, with the files and folders of content/ that it reads.
STEPS = {
    "atlases": ["art", "rigs"],
    "config": ["config"],
    "copies": ["templates", "resources", "streaming"],
    "fonts": ["texts", "tables", "templates"],
    "icon": ["icon.svg", "art/palette.svg"],
    "skeletons": ["art/Figures", "rigs"],
    "services": ["services", "art/palette.svg"],
    "sounds": ["sounds"],
    "tables": ["tables", "texts/zht_overrides.csv"],
    "texts": ["texts"],
}

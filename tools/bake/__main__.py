"""The command line: python3 -m bake SOURCE OUTPUT, with tools/ on the module path."""
import argparse
import sys
from pathlib import Path

from .errors import ContentError
from .oven import bake
from .steps import STEPS


def main():
    parser = argparse.ArgumentParser(prog="bake", description="Bakes the game's content.")
    parser.add_argument("source", type=Path, help="the content folder")
    parser.add_argument("output", type=Path, help="the folder to fill; anything else in it is removed")
    arguments = parser.parse_args()
    try:
        bake(arguments.source, arguments.output, STEPS)
    except ContentError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


sys.exit(main())

"""The strength of equipment at each level that a hero, and so a drop, can have."""
from _curves import EQUIPMENT, MAX_LEVEL


def rows():
    for level in range(1, MAX_LEVEL + 1):
        yield {"Level": level} | {name: round(base + gain * level) for name, (base, gain) in EQUIPMENT.items()}

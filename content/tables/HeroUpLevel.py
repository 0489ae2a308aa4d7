"""What it takes to leave each level."""
from _curves import LEVEL_CAPS, MAX_LEVEL, level_coins, level_exp, tidy


def rows():
    for level in range(1, MAX_LEVEL + 1):
        yield {
            "Level": level,
            "GradeLimit": sum(level >= cap for cap in LEVEL_CAPS[:-1]),
            "CostCoin": tidy(level_coins(level)),
            "CostExp": tidy(level_exp(level)),
        }

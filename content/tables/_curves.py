"""The game's pace. Every computed table follows from these few curves.

The campaign is laid out by the level that the player's heroes are expected to have on each map. Enemies have that
level too, because every level of difference moves the chance to hit by five percent. The idle rewards are then
whatever pays for the way to the next map's level in the time that a map should take.

`step` counts the maps from 0; `progress` runs from 0 on the first map to 1 on the last.
"""
MAP_COUNT = 100
MAX_LEVEL = 250
TEAM_SIZE = 6
# The highest level of each grade, from green on.
LEVEL_CAPS = (50, 90, 120, 150, 180, 200, 220, 230, 240, 250)


def progress(step):
    return step / (MAP_COUNT - 1)


def expected_level(step):
    return 1 + 199 * progress(step) ** 1.25


def minutes_on_map(step):
    """How long plain idling takes to pay for the next map. Videos, quick battles and sales all shorten it."""
    return 120 + 4600 * progress(step) ** 1.1


def enemy_power(step):
    """Multiplies the enemies of a boss fight. It stands for the grades, equipment and skills the player should have."""
    return 0.7 + 62 * progress(step) ** 1.25


def enemy_count(step):
    return 2 + sum(step >= first for first in (2, 5, 10, 17))


# A line-up with a boss in it is stronger already; the last, of five bosses, much more so.
BOSS_LINEUP_POWER = 0.85
LAST_LINEUP_POWER = 0.6


def level_coins(level):
    """Cubic, because what a sold piece fetches grows with the square of its level."""
    return 100 + 40 * level + 6 * level**2 + 0.4 * level**3


def level_exp(level):
    return 20 + 10 * level + 1.2 * level**2


def team_cost(price, step):
    """What it costs to take the team from this map's level to the next one's."""
    here, there = expected_level(step), expected_level(step + 1)
    return TEAM_SIZE * (there - here) * price((here + there) / 2)


def idle_coins(step):
    """For each minute. It covers only part of the price: the rest comes from selling equipment."""
    return 20 + 0.3 * team_cost(level_coins, step) / minutes_on_map(step)


def idle_exp(step):
    return 4 + team_cost(level_exp, step) / minutes_on_map(step)


def first_win_share(step):
    """The part of the way to the next map that a first win pays: all of it at first, so that the start is brisk."""
    return 0.15 + 0.85 * 0.85**step


def first_win_coins(step):
    return 1000 + first_win_share(step) * team_cost(level_coins, step)


def first_win_exp(step):
    return 250 + first_win_share(step) * team_cost(level_exp, step)


def first_win_diamonds(step, ends_chapter):
    return (50 + 10 * (step // 10)) * (3 if ends_chapter else 1)


# What a green piece of a level gives, before its slot's rates: the value at level 0 and the gain with each level.
# Ratings grow slowly, since a hero's grade multiplies them and 1888 is already 100%.
EQUIPMENT = {
    "HP": (80, 12),
    "Attack": (6, 1.0),
    "P_Armor": (4, 0.5),
    "M_Armor": (4, 0.5),
    "AttackRate": (6, 0.2),
    "Critical": (8, 0.2),
    "CriticalDamage": (8, 0.3),
    "Hit": (4, 0.1),
    "Dodge": (4, 0.1),
}


def tidy(amount):
    """A whole number of at most three significant digits, which reads well as a price."""
    return int(float(f"{round(amount):.3g}"))

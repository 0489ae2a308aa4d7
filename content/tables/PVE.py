"""The boss challenges, spread evenly over the campaign: each level expects the heroes of one of its maps."""
import _curves as curves

FIRST_LEVEL_ID = 1001

# Each chapter's bosses. The last is its master; the others are visitors from the lands around.
CHAPTERS = [
    (7001, 7004, 7003, 7002, 7001),
    (7005, 7001, 7004, 7003, 7002),
    (7001, 7005, 7002, 7004, 7003),
    (7002, 7003, 7005, 7001, 7004),
    (7003, 7002, 7001, 7004, 7005),
    (7001, 7003, 7004, 7005, 7002),
]
LEVEL_COUNT = sum(map(len, CHAPTERS))

# About what one hero takes from a boss of its own strength in one attempt, in multiples of the boss's plain health.
HEALTH_PER_HERO = 1.3
# A lone boss strikes harder than one of a line-up.
FEROCITY = 1.5


def attempts(chapter, index):
    """How many attempts a boss should take. The very first falls at once."""
    return 1 + 0.2 * chapter + 0.25 * index


def rows():
    number = 0
    for chapter, bosses in enumerate(CHAPTERS):
        for index, boss in enumerate(bosses):
            step = round(number * (curves.MAP_COUNT - 1) / (LEVEL_COUNT - 1))
            power = curves.enemy_power(step)
            yield {
                "LevelID": FIRST_LEVEL_ID + number,
                "MapID": chapter + 1,
                "Chapters": chapter + 1,
                "MapIndex": index + 1,
                "MapCount": len(bosses),
                "BossID": boss,
                "BossLevel": round(curves.expected_level(step)),
                "AttackParam": round(power * FEROCITY, 2),
                "ArmorParam": round(power, 2),
                "HPParam": round(power * HEALTH_PER_HERO * curves.enemy_count(step) * attempts(chapter, index), 2),
            }
            number += 1

"""The maze's pace. It is measured against the campaign map on which heroes of the enemies' level are expected."""
import _curves as curves

LEVELS = range(15, curves.MAX_LEVEL + 1)
FLOORS = (1, 2, 3)
COINS, EXP, DIAMONDS, BLUE_STONES, PURPLE_STONES = 1, 2, 3, 401, 402

# The first IDs of the three kinds of line-up; each land has two of every kind but the boss.
NORMAL_LINEUPS, HARD_LINEUPS, BOSS_LINEUPS = 100, 200, 300


def lineup_id(kind, land, variant=0):
    return kind + 10 * land + variant + 1


def step_of(level):
    return next((step for step in range(curves.MAP_COUNT) if curves.expected_level(step) >= level), curves.MAP_COUNT - 1)


def idling(level, floor, minutes):
    """The coins and experience of that many idle minutes; a deeper floor pays a quarter more."""
    step, minutes = step_of(level), minutes * (0.75 + 0.25 * floor)
    return [(COINS, curves.tidy(minutes * curves.idle_coins(step))), (EXP, curves.tidy(minutes * curves.idle_exp(step)))]


def reward_columns(rewards, count=3):
    padded = rewards + [(-1, 0)] * (count - len(rewards))
    columns = {}
    for i, (item, amount) in enumerate(padded):
        columns |= {f"Reward{i}": item, f"RewardCount{i}": amount}
    return columns

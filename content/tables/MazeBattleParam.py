"""How strong the maze's enemies are, and what beating them pays. Wounds last for a whole floor of eight fights, so each
is well below a campaign boss."""
import _curves as curves
import _maze as maze

# By Type (ordinary, hard, boss): the share of a campaign boss's power, the idle minutes paid, and the diamonds.
KINDS = [(0.5, 4, 0), (0.56, 7, 3), (0.6, 20, 10)]
FLOOR_POWER = {1: 1.0, 2: 1.2, 3: 1.4}


def rows():
    for kind, (share, minutes, diamonds) in enumerate(KINDS):
        for level in maze.LEVELS:
            for floor in maze.FLOORS:
                power = round(curves.enemy_power(maze.step_of(level)) * share * FLOOR_POWER[floor], 2)
                rewards = maze.idling(level, floor, minutes) + ([(maze.DIAMONDS, diamonds)] if diamonds else [])
                yield {
                    "Type": kind,
                    "Level": level,
                    "Floor": floor,
                    "AttackParam": power,
                    "ArmorParam": power,
                    "HPParam": power,
                    **maze.reward_columns(rewards),
                }

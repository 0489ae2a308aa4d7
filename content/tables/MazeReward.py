"""What a chest in the maze holds: rewards 0 and 1 are free, and 2 and 3 come with a video."""
import _maze as maze

FREE_MINUTES, VIDEO_MINUTES = 8, 24

DESCRIPTIONS = {
    1: ("A mossy chest creaks open. Take one thing.", "长满青苔的宝箱吱呀一声开了。只能拿一样。"),
    2: ("An explorer's hoard, still warm. Take one thing.", "探险家的私藏还带着余温。只能拿一样。"),
    3: ("The maze's own vault lies open. Take one thing.", "迷宫的秘库敞开着。只能拿一样。"),
}


def rows():
    for level in maze.LEVELS:
        for floor in maze.FLOORS:
            rewards = maze.idling(level, floor, FREE_MINUTES) + maze.idling(level, floor, VIDEO_MINUTES)
            english, chinese = DESCRIPTIONS[floor]
            yield {"Level": level, "Floor": floor, "Desc:en": english, "Desc:zh": chinese, **maze.reward_columns(rewards, 4)}

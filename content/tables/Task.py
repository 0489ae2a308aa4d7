"""The tasks. Each line is a chain: a task shows once the one before it has been claimed."""
from _curves import MAP_COUNT

MAIN, QUICK_BATTLES, DRAWS, HEROES, SUPER_BOX = range(5)
FIRST_MAP = 1001
# A task counts the maps passed, the last one too once the road is done.
LAST_MAP = FIRST_MAP + MAP_COUNT - 1
# The tutorial points at the first main task by this ID.
TUTORIAL_TASK = 1144


def chain(kind, first_id, title, desc, goals_and_rewards):
    for number, (goal, reward) in enumerate(goals_and_rewards):
        yield {
            "ID": first_id + number,
            "ParentID": first_id + number - 1 if number else -1,
            "Type": kind,
            "Icon": kind,
            "Title:en": title[0],
            "Title:zh": title[1],
            "Desc:en": desc[0],
            "Desc:zh": desc[1],
            "Goal": goal,
            "Reward": reward,
        }


def rows():
    stages = [FIRST_MAP, FIRST_MAP + 2, *range(FIRST_MAP + 4, LAST_MAP, 5), LAST_MAP]
    clear = ("Clear stage #", "通关第#关")
    yield from chain(MAIN, TUTORIAL_TASK, ("The long road", "漫漫征途"), clear,
                     [(stage, 100 + 20 * number) for number, stage in enumerate(stages)])
    yield from chain(QUICK_BATTLES, 2001, ("No time to lose", "争分夺秒"),
                     ("Fight # quick {#:battle|battles}", "快速战斗#次"),
                     [(goal, 40 + goal // 5 * 5) for goal in (1, 5, 10, 20, 35, 50, 75, 100, 150, 200, 300)])
    yield from chain(DRAWS, 3001, ("Call of the ember", "余烬的呼唤"), ("Summon # {#:hero|heroes}", "召唤#名英雄"),
                     [(goal, 50 + goal // 2) for goal in (10, 20, 40, 70, 100, 150, 200, 300, 400, 600, 800)])
    yield from chain(HEROES, 4001, ("One of a kind", "独一无二"),
                     ("Own # {#:hero|heroes} with no duplicates", "拥有#名不重复的英雄"),
                     [(goal, 25 * goal) for goal in (4, 6, 8, 10)])
    boxes = range(FIRST_MAP + 3, LAST_MAP + 1, 4)
    yield from chain(SUPER_BOX, 5001, ("Grand chest", "超级宝箱"), clear,
                     [(stage, 1 + number % 3) for number, stage in enumerate(boxes)])

"""The maze's enemy line-ups: four of a land's creatures, five for a hard fight, and six with the land's boss."""
import _curves as curves
import _maze as maze

# A land's fighter, its shooter and its boss.
LANDS = [(6001, 6002, 7001), (6003, 6004, 7002), (6005, 6006, 7003), (6007, 6008, 7004), (6009, 6010, 7005)]


def lineups(land):
    fighter, shooter, boss = LANDS[land]
    near, far = LANDS[(land + 1) % len(LANDS)], LANDS[(land + 2) % len(LANDS)]
    yield maze.lineup_id(maze.NORMAL_LINEUPS, land), [fighter, near[0], shooter, near[1]]
    yield maze.lineup_id(maze.NORMAL_LINEUPS, land, 1), [shooter, fighter, far[0], far[1]]
    yield maze.lineup_id(maze.HARD_LINEUPS, land), [fighter, fighter, near[0], shooter, near[1]]
    yield maze.lineup_id(maze.HARD_LINEUPS, land, 1), [shooter, fighter, far[0], shooter, far[1]]
    yield maze.lineup_id(maze.BOSS_LINEUPS, land), [boss, fighter, near[0], shooter, near[1], far[1]]


def rows():
    for land in range(len(LANDS)):
        for row_id, enemies in lineups(land):
            yield {"ID": row_id, **{f"Enemy{i}": enemies[i] if i < len(enemies) else 0 for i in range(curves.TEAM_SIZE)}}

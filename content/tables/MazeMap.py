"""The maze's floors. Each is written as its eight rows from the start upwards, three cells to a row."""
import _maze as maze

# Nothing, the boss, an ordinary fight, a hard one, a spring, a chest, a shut stall, the merchant, an event.
KINDS = ".BfF~$#M?"
LINEUPS = {"f": maze.NORMAL_LINEUPS, "F": maze.HARD_LINEUPS}
LAND_COUNT = 5

MAP_SETS = [
    ("f.f $f? f#f ?f~ FMf f$F ~f? $Bf", "ff? f#$ ~Ff fM? F$f ?f~ fF# $Bf", "?ff $F# f~f FfM ?$F f~f F?f ~B$"),
    (".f$ f?f #f~ f$f MF? ff# ?~F fB$", "f$f ?f# Ff~ $Mf fF? ~#f fF$ ?Bf", "fFf ~?$ f#F Mff F~? $fF f#~ $Bf"),
    ("$f. ff? ~#f f?$ FfM #f~ fF? $Bf", "?ff #F$ f~f Mf? fF# $f~ F?f fB$", "f?f F#f $f~ ?FM ff$ ~F# f?F ~Bf"),
    ("f?f .f$ f~# Mff ?F$ ff~ #?F $Bf", "$ff f?# ~fF f$M F#f ?f~ fF$ fB?", "ff$ ?F~ #ff FM? f$F ~f# Ff? $B~"),
    (".f? $ff f#~ ?fM fF$ ~f# F?f fB$", "f#f ?f$ F~f fM? #Ff $f~ f?F $Bf", "F$f f?# ~Ff Mf$ f#F ?f~ FfF ~B?"),
]

END_REWARDS = {
    1: [(maze.DIAMONDS, 30), (maze.BLUE_STONES, 5)],
    2: [(maze.DIAMONDS, 50), (maze.BLUE_STONES, 10)],
    3: [(maze.DIAMONDS, 80), (maze.BLUE_STONES, 15), (maze.PURPLE_STONES, 5)],
}


def lineup(cell, position, row_id):
    if cell == "B":
        return maze.lineup_id(maze.BOSS_LINEUPS, row_id % LAND_COUNT)
    if cell in LINEUPS:
        return maze.lineup_id(LINEUPS[cell], (row_id + position) % LAND_COUNT, position % 2)
    return 0


def rows():
    for index, floors in enumerate(MAP_SETS):
        for floor, layout in zip(maze.FLOORS, floors):
            row_id = len(maze.FLOORS) * index + floor
            cells = "." + layout.replace(" ", "")
            yield {
                "ID": row_id,
                "Floor": floor,
                "Map": "|".join(str(KINDS.index(cell)) for cell in cells),
                "MapParam": "|".join(str(lineup(cell, position, row_id)) for position, cell in enumerate(cells)),
                **maze.reward_columns(END_REWARDS[floor]),
            }

/*
 * Walks the maze by taking the first open cell again and again, and acting on it by its type. The
 * state lives in the maze module, and NextCell reads it afresh after each cell. A lost fight, or
 * no cell left to enter, ends the walk.
 */
#include "bot/maze_walk.h"

#include "bot/modules.h"
#include "bot/session.h"
#include "bot/squad.h"
#include "modes/maze/battle_maze_map_info.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"

namespace Bot {
namespace {

constexpr int kTopTreasureGrade = 2;

MazeModule& Maze() { return *Client::Ins()->Maze; }

// The first cell that can be entered, which leaves the boss for last.
BaseMazeMapInfo* NextCell() {
  const MazeInfo& floor = *Maze().NowMazeInfo;
  for (const auto& cell : floor.MazeMapInfos) {
    const bool isShut = cell->Type == MazeType::Shop || (cell->Type == MazeType::Boss && !floor.CanEnterEnd()) ||
                        (cell->Type == MazeType::End && !floor.CanPass());
    if (cell->CanEnter() && !isShut) return cell.get();
  }
  return nullptr;
}

bool Fight(Session& session, BattleMazeMapInfo& cell) {
  HeroList lineUp = Squad::LineUp(0);
  // Heroes without health can't be fielded. When none are left, the cell counts as lost and no
  // battle is started.
  std::erase_if(lineUp, [](const HeroPtr& hero) { return Maze().HealthOf(*hero) == 0; });
  if (lineUp.empty() || !session.FightInMaze(lineUp, cell.GetBattleEnemyTeam())) return false;
  // The boss returns before the treasure is picked.
  if (cell.Type == MazeType::Boss) return true;
  for (const auto& treasure : Maze().GetMazeTreasures(1, 0, kTopTreasureGrade)) Maze().AddMyTreasure(treasure);
  return true;
}

// False when the way ends here for today.
bool Enter(Session& session, BaseMazeMapInfo& cell) {
  cell.IsClicked = true;
  cell.OnEnter();
  if (auto* battle = dynamic_cast<BattleMazeMapInfo*>(&cell)) return Fight(session, *battle);
  if (auto* spring = dynamic_cast<SpaMazeMapInfo*>(&cell)) {
    spring->NormalSpa();
  } else if (auto* chest = dynamic_cast<RewardMazeMapInfo*>(&cell)) {
    chest->GetNormalReward();
  } else if (auto* event = dynamic_cast<RandomEventMazeMapInfo*>(&cell)) {
    event->GetReward();
  } else {
    // Cells of the other types are left again without using them.
    cell.OnExit();
  }
  return true;
}

}  // namespace

int WalkTheMaze(Session& session) {
  Maze().Refresh();
  // The search starts from the first cell each time, so a cell that was entered must stop
  // answering CanEnter, or it would be picked again.
  while (BaseMazeMapInfo* cell = NextCell()) {
    if (!Enter(session, *cell)) break;
  }
  // On floor 3, two floors are cleared. After the last one this would fall short, hence the full
  // count.
  return Maze().AllPass ? MazeModule::kFloorCount : Maze().Floor - 1;
}

}  // namespace Bot

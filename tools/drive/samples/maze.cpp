/*
 * Pairs the names of the maze's screens with functions that show them. The cell dialogs look for a
 * cell of their type on the current floor, while the battle, bag and hero samples first change the
 * maze module's state and then open their screen on it.
 */
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "drive/samples.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"
#include "screens/modes/maze/maze_board.h"
#include "screens/modes/maze/maze_cell_dialogs.h"
#include "screens/modes/maze/maze_info_dialogs.h"

namespace Drive {
namespace {

using namespace UI;

MazeModule& Maze() { return *Client::Ins()->Maze; }

// The cast is unchecked, so the caller must pair Cell with the type value that such cells carry. A
// floor without a match throws instead of giving the dialog nothing to refer to.
template <class Cell>
Cell& FirstCell(MazeType type) {
  for (const auto& cell : Maze().NowMazeInfo->MazeMapInfos) {
    if (cell->Type == type) return static_cast<Cell&>(*cell);
  }
  throw std::runtime_error("this floor has no such cell");
}

const Sample kBoard("UI/MazeBoard", MazeBoard::Show);
const Sample kBattle("UI/MazeBattleDialog", [] {
  // The current battle cell is set before the dialog opens, and the dialog is then given that same
  // cell.
  Maze().NowBattleMazeMapInfo = FirstCell<BattleMazeMapInfo>(MazeType::Boss);
  MazeBattleDialog::Show(*Maze().NowBattleMazeMapInfo);
});
const Sample kEvent("UI/MazeRandomEventDialog",
                    [] { MazeRandomEventDialog::Show(FirstCell<RandomEventMazeMapInfo>(MazeType::RandomEvent)); });
const Sample kReward("UI/MazeRewardDialog",
                     [] { MazeRewardDialog::Show(FirstCell<RewardMazeMapInfo>(MazeType::Reward)); });
const Sample kSpa("UI/MazeSpaDialog", [] { MazeSpaDialog::Show(FirstCell<SpaMazeMapInfo>(MazeType::Spa)); });
const Sample kMerchant("UI/MazeTravelDialog",
                       [] { MazeTravelDialog::Show(FirstCell<BusinessManMazeMapInfo>(MazeType::BusinessMan)); });
const Sample kChoice("UI/MazeGetTreasureDialog", MazeGetTreasureDialog::Show);
const Sample kBag("UI/MazeBagDialog", [] {
  // Fills the bag with every treasure, last one first. Because assign replaces the old contents,
  // showing the sample again adds no duplicates.
  Maze().MyMazeTreasureDatas.assign(Maze().MazeTreasureDatas.rbegin(), Maze().MazeTreasureDatas.rend());
  MazeBagDialog::Show();
});
// Gives one hero 0.4 and another the fallen value, so that the dialog has both states to show.
const Sample kHeroes("UI/MazeHeroDialog", [] {
  Maze().SetHeroHP(0.4f, Client::Ins()->Game->AddHero(2005, false)->HeroInfoID);
  Maze().SetHeroHP(MazeModule::kFallen, Client::Ins()->Game->AddHero(3002, false)->HeroInfoID);
  MazeHeroDialog::Show();
});
const Sample kRules("UI/MazeRuleDialog", MazeRuleDialog::Show);

}  // namespace
}  // namespace Drive

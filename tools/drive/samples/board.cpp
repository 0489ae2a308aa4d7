/*
 * Registers the main board, its reward dialogs and the rule and result screens. Dialogs that pay
 * for time away get their times moved back first, and those that list rewards are given amounts or
 * heroes from the live modules. These changes are made to the running game and outlast the dialog.
 */
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/util/s_utility.h"
#include "drive/samples.h"
#include "screens/main/board/add_coin_dialog.h"
#include "screens/main/board/game_board.h"
#include "screens/main/board/off_line_reward_dialog.h"
#include "screens/modes/idle/fast_hook_dialog.h"
#include "screens/modes/idle/hook_dialog.h"
#include "screens/modes/results/result_dialogs.h"
#include "screens/modes/rules/rule_dialogs.h"

namespace Drive {
namespace {

using namespace UI;

// Five hours, or 18,000 seconds.
constexpr int kSecondsAway = 5 * 3600;

std::vector<ItemAmount> SomeCurrency() {
  const BagModule& bag = *Client::Ins()->Bag;
  return {bag.GetCoinItem(12500), bag.GetExpItem(840), bag.GetDiamondItem(20)};
}

const Sample kGameBoard("UI/GameBoard", [] { BackTo(GameBoard::Group.Get()); });
const Sample kFastHook("UI/FastHookDialog", FastHookDialog::Show);
const Sample kOffline("UI/OffLineRewardDialog", [] {
  PlayerModule& player = *Client::Ins()->Player;
  // Set from the present time, so opening it again still gives five hours.
  player.SetOfflineTime(SUtility::Stamp_NowDateTime() - kSecondsAway);
  player.SetLastRunEnded(player.OfflineTime());
  OffLineRewardDialog::Show();
});
const Sample kAddCoin("UI/AddCoinDialog", AddCoinDialog::Show);
const Sample kHook("UI/HookDialog", [] {
  GameModule& game = *Client::Ins()->Game;
  // Moved back from its own earlier value, so opening this twice without a reset in between makes
  // it ten hours.
  game.SetHookStartTime(game.HookStartTime() - kSecondsAway);
  HookDialog::Show();
});

const Sample kWin("UI/GameWinDialog", [] { GameWinDialog::Show(SomeCurrency()); });
const Sample kLose("UI/GameLoseDialog", GameLoseDialog::Show);
const Sample kRewards("UI/GetRewardDialog", [] {
  GameModule& game = *Client::Ins()->Game;
  // One reward of each kind: an amount of coins, a piece of equipment from the current map, and a
  // hero. The list of heroes must not be empty.
  GetRewardDialog::Show({SomeCurrency().front(), game.GetPassEquip(*game.NowHookMapData()), game.HeroInfos.front()});
});
const Sample kHeroes("UI/GetHeroRewardDialog", [] { GetHeroRewardDialog::Show(Client::Ins()->Game->HeroInfos); });

const Sample kRestraint("UI/RestraintDilog", RestraintDilog::Show);
const Sample kRule("UI/RuleDialog", [] { RuleDialog::Show("RULE_IDLE"); });
const Sample kWorld("UI/WorldBoard", WorldBoard::Show);

}  // namespace
}  // namespace Drive

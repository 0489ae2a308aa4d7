/*
 * Implements the ports through which the client, the modes, the platform and the battles open
 * screens they do not include. Each class here forwards a call to a board or dialog and keeps no
 * state of its own. WireScreens installs them all, and a call made through a port then lands on
 * the matching screen. Callbacks are moved on to the dialog, which becomes their holder.
 */
#include "app/screen_ports.h"

#include "battle/battle_screens.h"
#include "client/client_ports.h"
#include "engine/net/url_opener.h"
#include "engine/runtime.h"
#include "modes/arena/pvp_module.h"
#include "modes/maze/maze_screens.h"
#include "modes/pve/pve_module.h"
#include "screens/main/account/brivo_ad_dialog.h"
#include "screens/main/account/bv_pass_ui.h"
#include "screens/main/account/wait_tip.h"
#include "screens/main/board/battle_page.h"
#include "screens/main/board/coin_diamond.h"
#include "screens/main/board/game_board.h"
#include "screens/main/board/off_line_reward_dialog.h"
#include "screens/main/developer/main_board.h"
#include "screens/modes/arena/pvp_result_dialogs.h"
#include "screens/modes/boss/boss_dialogs.h"
#include "screens/modes/boss/fight_boss_board.h"
#include "screens/modes/guides/guides.h"
#include "screens/modes/maze/maze_board.h"
#include "screens/modes/maze/maze_cell_dialogs.h"
#include "screens/modes/maze/maze_info_dialogs.h"
#include "screens/modes/pve/pve_fight_board.h"
#include "screens/modes/results/result_dialogs.h"

namespace App {
namespace {

using namespace UI;

class MainScreens : public ClientScreens {
 public:
  void ShowMainBoard() override {
    GameBoard::Show();
    // The developer board is asked for after the game board, and only in a run started with
    // --dev-board.
    if (Runtime::Get().Options().DevBoard) MainBoard::Show();
  }
  void BackToMainBoard() override { BackTo(GameBoard::Group.Get()); }
  // The port speaks only of coins, so the currency is fixed here.
  void FlyCoins(int min, int max) override { CoinDiamond::Burst(CurrencyType::Coin, min, max); }
};

// The ShowCell overloads pair each kind of maze cell with its dialog. The static type of the
// argument picks one at compile time, so a caller must hold the concrete cell, and a new kind
// needs an overload in the port as well as here.
class MazeDialogs : public MazeScreens {
 public:
  void ShowCell(BattleMazeMapInfo& cell) override { MazeBattleDialog::Show(cell); }
  void ShowCell(BusinessManMazeMapInfo& cell) override { MazeTravelDialog::Show(cell); }
  void ShowCell(RandomEventMazeMapInfo& cell) override { MazeRandomEventDialog::Show(cell); }
  void ShowCell(RewardMazeMapInfo& cell) override { MazeRewardDialog::Show(cell); }
  void ShowCell(SpaMazeMapInfo& cell) override { MazeSpaDialog::Show(cell); }
  void ShowWin(const std::vector<ItemAmount>& rewards) override { GameWinDialog::Show(rewards); }
  void ShowLose() override { GameLoseDialog::Show(); }
  void OfferTreasures() override { MazeGetTreasureDialog::Show(); }
  void ShowFloorReward(const std::vector<ItemAmount>& rewards, Bound<> onClose) override {
    // The braces build the dialog's own list from the rewards, so the caller's vector need not
    // outlive the call.
    GetRewardDialog::Show({rewards.begin(), rewards.end()}, std::move(onClose));
  }
  void ShowNewFloor() override {
    // A new floor can come while the maze board isn't open; then there is nothing to refresh.
    if (const auto board = MazeBoard::Ins()) board->Refresh();
  }
  void BackToMazeBoard() override { BackTo(MazeBoard::Group.Get()); }
};

class FightScreens : public Game::BattleScreens {
 public:
  // This call and the next two use the battle page without a check, so the battle may make them
  // only while that page exists. ShowBossEffect, by contrast, does nothing when its board is
  // absent.
  void SetMapItems() override { BattlePage::Ins()->SetMapItems(); }
  void PlaceMapItems(const std::vector<Handle<SceneObject>>& points) override { BattlePage::Ins()->SetPos(points); }
  std::optional<int> HookingMapItem() override { return BattlePage::Ins()->HookingMapItem(); }
  void OfferOfflineReward() override { OffLineRewardDialog::Show(); }
  void ShowBossEffect(bool isWin) override {
    if (const auto board = FightBossBoard::Ins()) board->ShowEffect(isWin);
  }
  void ShowBossWin(const RowPtr<MapData>& wonMap, bool isFirstWin) override {
    FightBossWinDialog::Show(wonMap, isFirstWin);
  }
  void ShowBossLose() override { FightBossLoseDialog::Show(); }
};

class ServiceScreens : public PlatformScreens {
 public:
  void ShowWait() override { WaitTip::Show(); }
  void HideWait() override { WaitTip::Hide(); }
  void ShowAccount(const std::string& brivoAppID, HostCallback onLogin, BVPassUIType page) override {
    BVPassUI::Show(brivoAppID, std::move(onLogin), page);
  }
  void ShowHouseAdvert(Bound<bool> onReward) override { BrivoAdDialog::Show(std::move(onReward)); }
  void ShowQRCode(const std::string& url) override { QRCodeDialog::Show(url); }
};

class ArenaResults : public ArenaScreens {
 public:
  void ShowResult(bool isWin, int addScore) override {
    // The same score change goes to either dialog; only the outcome picks which one opens.
    isWin ? PVPWinDialog::Show(addScore) : PVPLoseDialog::Show(addScore);
  }
};

class ChallengeScreens : public PVEScreens {
 public:
  void ShowFight() override { PVEFightBoard::Show(); }
  // Relies on the board that ShowFight opened still being there, since the victory is shown on it
  // and not in a dialog.
  void ShowCards() override { PVEFightBoard::Ins()->ShowVictory(); }
  void ShowLoss() override { PVELoseDialog::Show(); }
};

}  // namespace

// Installs one implementation for each port. It must run before anything calls through them, so
// Wire does it ahead of the start scene.
void WireScreens() {
  ClientScreens::Install<MainScreens>();
  Game::BattleScreens::Install<FightScreens>();
  PlatformScreens::Install<ServiceScreens>();
  MazeScreens::Install<MazeDialogs>();
  ArenaScreens::Install<ArenaResults>();
  PVEScreens::Install<ChallengeScreens>();
  GuideFactory::Install<ScreenGuides>();
  // Not a port but a plain function: the engine calls it for a page that it could not open.
  Engine::SetUrlFallback(UI::ShowUnopenedPage);
}

}  // namespace App

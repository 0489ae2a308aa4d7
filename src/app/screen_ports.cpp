#include "app/screen_ports.h"

#include "battle/battle_screens.h"
#include "client/client_ports.h"
#include "screens/main/board/battle_page.h"
#include "screens/main/board/coin_diamond.h"
#include "screens/main/board/game_board.h"
#include "screens/main/board/off_line_reward_dialog.h"
#include "screens/modes/boss/boss_dialogs.h"
#include "screens/modes/boss/fight_boss_board.h"
#include "screens/modes/guides/guides.h"

namespace App {
namespace {

using namespace UI;

class MainScreens : public ClientScreens {
 public:
  void ShowMainBoard() override { GameBoard::Show(); }
  void BackToMainBoard() override { BackTo(GameBoard::Group); }
  void FlyCoins(int min, int max) override { CoinDiamond::Burst(CurrencyType::Coin, min, max); }
};

class FightScreens : public Game::BattleScreens {
 public:
  void SetMapItems() override { BattlePage::Ins()->SetMapItems(); }
  void PlaceMapItems(const std::vector<Handle<SceneObject>>& points) override { BattlePage::Ins()->SetPos(points); }
  std::optional<int> HookingMapItem() override { return BattlePage::Ins()->HookingMapItem(); }
  void OfferOfflineReward() override { OffLineRewardDialog::Show(); }
  void ShowBossEffect(bool isWin) override {
    if (const auto board = FightBossBoard::Ins()) board->ShowEffect(isWin);
  }
  void ShowBossWin(const RowPtr<MapData>& wonMap) override { FightBossWinDialog::Show(wonMap); }
  void ShowBossLose() override { FightBossLoseDialog::Show(); }
};

}  // namespace

void WireScreens() {
  ClientScreens::Install<MainScreens>();
  Game::BattleScreens::Install<FightScreens>();
  GuideFactory::Install<ScreenGuides>();
}

}  // namespace App

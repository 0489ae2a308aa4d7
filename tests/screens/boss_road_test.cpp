// The main road from end to end, played by taps alone.
#include "battle/game_manager.h"
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "drive/objects.h"
#include "engine/time/time.h"
#include "engine/ui/raycast.h"
#include "screens/main/cells/hero_item.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace UI;

constexpr int kBram = 1001;
constexpr int kWren = 2005;
constexpr int kCoinPouch = 101;

class BossRoadTest : public ScenarioTest {
 protected:
  static GameModule& Game() { return *Client::Ins()->Game; }
  static BagModule& Bag() { return *Client::Ins()->Bag; }
  static int Coins() { return Client::Ins()->Player->Coin(); }

  void Tap(std::string_view path) { Play(fmt::format("tap {}\nwait 0.6", path)); }

  // Taps the hero's cell in the list of that screen.
  void TapHero(std::string_view list, const HeroPtr& hero) {
    for (HeroItem* cell : FindAll(list).at(0)->GetComponentsInChildren<HeroItem>()) {
      if (cell->HeroInfo != hero || !cell->Object().IsActiveInScene()) continue;
      const Vec2 pixel = ScreenCentreOf(cell->Object());
      Play(fmt::format("tap-at {} {}\nwait 0.6", pixel.x, options.ScreenSize.y - pixel.y));
      return;
    }
    throw std::runtime_error(fmt::format("hero {} is not in {}", hero->HeroInfoID, list));
  }

  void OpenLineUp() {
    Tap("BattlePage/Bottom/FightBoss");
    Tap("LevelInfoDialog/Content/Bottom/GreenButton");
  }

  void WinTheFight() {
    const int map = Game().NowHookMapID();
    const int coins = Coins() + Game().NowHookMapData()->DropCoin;
    Tap("BattleTeamBoard/Conrtent/Bottom/FightBoss");
    EXPECT_EQ(Time::Scale(), 1.5f);
    ASSERT_TRUE(driver->RunUntil([&] { return IsShown("FightBossWinDialog"); }, 90)) << "on map " << map;
    Play("wait 0.6");
    Tap("FightBossWinDialog/Content/Bottom/GreenButton");
    Play("wait 1");
    EXPECT_EQ(Game().NowHookMapID(), map + 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Game::GameManager::Ins()->Mode, Game::GameMode::Normal);
    EXPECT_EQ(Time::Scale(), 1);
  }

  void WatchTheVideo() {
    ASSERT_TRUE(IsShown("VideoSheet"));
    ASSERT_TRUE(driver->RunUntil([&] { return !IsShown("VideoSheet"); }, 10));
    Play("wait 0.6");
  }
};

TEST_F(BossRoadTest, APlayerFightsGrowsAndCollectsAndKeepsItAll) {
  driver->StartPastTutorial();
  // What the first draws might have brought.
  const HeroPtr bram = Game().HeroInfos.front();
  const HeroPtr wren = Game().AddHero(kWren, true);
  const HeroList twins{Game().AddHero(kBram, true), Game().AddHero(kBram, true)};
  Bag().AddItemToBag(ItemAmount(kCoinPouch, 1));

  ASSERT_TRUE(driver->RunUntil([&] { return IsShown("HUDText_Normal"); }, 15)) << "the idle fight is under way";

  OpenLineUp();
  TapHero("BattleTeamBoard/Conrtent/Bottom/List", wren);
  ASSERT_NO_FATAL_FAILURE(WinTheFight());
  EXPECT_EQ(Game().BattleTeam.Count(), 3);
  EXPECT_TRUE(IsShown("Road/Node[1]/goHooking"));

  // Two quick battles, for something to wear.
  Tap("Bottom/FastFight");
  for (int i = 0; i < 2; ++i) {
    Tap("FastHookDialog/Content/Bottom/YellowButton");
    WatchTheVideo();
  }
  Tap("FastHookDialog/Content/Close");
  EXPECT_EQ(Bag().GetEquipsInBag().size(), 5u);

  Tap("MenuButtons/MenuButton (1)");
  TapHero("HeroPage", bram);
  Tap("Btn/UpLevel");
  EXPECT_EQ(bram->Level, 2);
  Tap("Btn/RedButton");
  const size_t unworn = Bag().GetEquipsInBag().size();
  EXPECT_LT(unworn, 5u);
  Tap("HeroDetailBoard/Bottom/Background/BtnClose");

  Tap("HeroManagerPage/Tabs/Grade");
  TapHero("GradePage/Bottom", bram);
  for (const HeroPtr& twin : twins) TapHero("GradePage/Bottom", twin);
  Tap("GradePage/Stage/goItemsParent/UpGrade");
  Tap("HeroUpGradeInfoDialog/Content/Bottom/GreenButton");
  EXPECT_EQ(bram->Grade, GradeType::Blue);
  EXPECT_EQ(Game().HeroInfos.size(), 3u);
  Play("wait 2");

  Tap("MenuButtons/MenuButton (3)");
  int coins = Coins();
  Tap("BagPage/Tabs/Item");
  Tap("BagItem");
  Tap("Bottom/Use");
  EXPECT_GT(Coins(), coins);
  coins = Coins();
  EXPECT_FALSE(Bag().FindItemByID(kCoinPouch));
  Tap("BagPage/Tabs/Equip");
  Tap("BagItem");
  Tap("Bottom/Sell");
  EXPECT_GT(Coins(), coins);
  EXPECT_EQ(Bag().GetEquipsInBag().size(), unworn - 1);

  // Two more wins bring the loot chest.
  Tap("MenuButtons/MenuButton (2)");
  for (int i = 0; i < 2; ++i) {
    OpenLineUp();
    ASSERT_NO_FATAL_FAILURE(WinTheFight());
  }
  Play("skip 3600");
  coins = Coins();
  const size_t pieces = Bag().GetEquipsInBag().size();
  Tap("Bottom/RewardBox");
  Tap("HookDialog/Content/Bottom/Claim");
  EXPECT_GE(Coins(), coins + 60 * Game().NowHookMapData()->HookCoin);
  EXPECT_EQ(Bag().GetEquipsInBag().size(), pieces + 1);

  const auto progress = [id = bram->HeroInfoID] {
    const HeroPtr hero = Game().GetMyHeroInfo(id);
    return std::tuple(Game().NowHookMapID(), Coins(), Game().HeroInfos.size(), Game().BattleTeam.Count(),
                      Bag().Bags.size(), hero->Level, hero->Grade, hero->BattlePoint());
  };
  const auto before = progress();
  Play("restart");
  driver->StartPastTutorial();
  EXPECT_EQ(progress(), before);
}

}  // namespace
}  // namespace Drive

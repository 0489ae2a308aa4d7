// The main road from end to end, played by taps alone.
#include <set>

#include "battle/figures/components.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "drive/objects.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast.h"
#include "host/video_network.h"
#include "screens/main/cells/hero_card_item.h"
#include "screens/main/cells/hero_item.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace UI;
using testing::HasSubstr;

// The twins are added with this number, to be spent on raising bram, the first hero of the roster.
constexpr int kBram = 1001;
constexpr int kWren = 2005;
constexpr int kCoinPouch = 101;

// The helpers ask Client::Ins() at each call and keep no reference, so they can be used again
// after a Reopen or a restart.
class BossRoadTest : public ScenarioTest {
 protected:
  static GameModule& Game() { return *Client::Ins()->Game; }
  static BagModule& Bag() { return *Client::Ins()->Bag; }
  static int Coins() { return Client::Ins()->Player->Coin(); }

  // The wait after each tap gives the screen time to respond, so the next tap or check doesn't
  // meet it half open.
  void Tap(std::string_view path) { Play(fmt::format("tap {}\nwait 0.6", path)); }

  // Taps the hero's cell in the list of that screen.
  void TapHero(std::string_view list, const HeroPtr& hero) {
    for (HeroItem* cell : FindAll(list).at(0)->GetComponentsInChildren<HeroItem>()) {
      // The hero itself is compared, not its kind: bram and both twins are of kind 1001, and a
      // match by kind could tap the wrong one. A cell that is not active can't be tapped, so the
      // search goes on past it.
      if (cell->HeroInfo != hero || !cell->Object().IsActiveInScene()) continue;
      const Vec2 pixel = ScreenCentreOf(cell->Object());
      // tap-at counts y from the opposite edge to ScreenCentreOf: on a screen 960 high, a cell at
      // y 900 is tapped at 60.
      Play(fmt::format("tap-at {} {}\nwait 0.6", pixel.x, options.ScreenSize.y - pixel.y));
      return;
    }
    // Throwing fails the test here, before it can go on with a hero that was never chosen.
    throw std::runtime_error(fmt::format("hero {} is not in {}", hero->HeroInfoID, list));
  }

  // Goes through the map's info dialog and leaves BattleTeamBoard open, which is where WinTheFight
  // begins.
  void OpenLineUp() {
    Tap("BattlePage/Bottom/FightBoss");
    Tap("LevelInfoDialog/Content/Bottom/GreenButton");
  }

  // Needs the line-up open and a map with another after it, since it expects the number to rise by
  // one. A fatal failure returns only from this helper, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  void WinTheFight() {
    const int map = Game().NowHookMapID();
    // Reckoned before the fight, because the win moves NowHookMapData() on to the next map. With
    // 100 coins and a DropCoin of 50, exactly 150 must be there afterwards.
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
    // The limit is a little longer than the video itself, to leave room for the sheet to close.
    ASSERT_TRUE(driver->RunUntil([&] { return !IsShown("VideoSheet"); }, Host::VideoNetwork::VideoSeconds + 2));
    Play("wait 0.6");
  }
};

// A boss that walks up the road passes in front of the map's nodes: its name and its bar are drawn over their labels.
TEST_F(BossRoadTest, TheFiguresBarsAndNamesAreDrawnOverTheRoadsNodes) {
  // Set before the game is entered, so that the battle page is first built for this map.
  Play("set NowHookMapID 1006");
  driver->StartPastTutorial();
  Play("wait 1");
  const auto* road = FindAll("BattlePage/Road").at(0)->GetComponent<Engine::Canvas>();
  const auto* bars = FindAll("GameArea/HUD").at(0)->GetComponent<Engine::Canvas>();
  ASSERT_TRUE(road && bars);
  EXPECT_TRUE(bars->IsInFrontOf(*road));
}

// One long session in which each step lives on the one before: the quick battles bring the
// equipment that is worn and sold, and the twins are used up for bram's new grade. At the end a
// restart must bring back the same progress.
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
  // The dialog is opened once for both rounds, so the first video has to be gone before the same
  // button is tapped again.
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
  // Counted once bram is dressed, as the later sale is measured against it: if three of the five
  // pieces are worn, two are left here and one after the sale.
  const size_t unworn = Bag().GetEquipsInBag().size();
  EXPECT_LT(unworn, 5u);
  Tap("HeroDetailBoard/Bottom/Background/BtnClose");

  Tap("HeroManagerPage/Tabs/Grade");
  // The order matters: the first hero tapped is the one raised, and the two after it are what the
  // raise costs.
  TapHero("GradePage/Bottom", bram);
  for (const HeroPtr& twin : twins) TapHero("GradePage/Bottom", twin);
  Tap("GradePage/Stage/goItemsParent/UpGrade");
  Tap("HeroUpGradeInfoDialog/Content/Bottom/GreenButton");
  EXPECT_EQ(bram->Grade, GradeType::Blue);
  // Two heroes at the start, wren and the twins make five; the raise takes the twins and leaves
  // three.
  EXPECT_EQ(Game().HeroInfos.size(), 3u);
  Play("wait 2");

  Tap("MenuButtons/MenuButton (3)");
  int coins = Coins();
  Tap("BagPage/Tabs/Item");
  Tap("BagItem");
  Tap("Bottom/Use");
  EXPECT_GT(Coins(), coins);
  coins = Coins();
  // There was one pouch, so using it must remove its entry from the bag, not leave it with an
  // amount of zero.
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
  // Coins and pieces are read after the skipped hour and before the claim, so the difference is
  // what the chest paid. The hour counts as 60 times HookCoin: at 10, the claim must add at least
  // 600.
  coins = Coins();
  const size_t pieces = Bag().GetEquipsInBag().size();
  Tap("Bottom/RewardBox");
  Tap("HookDialog/Content/Bottom/Claim");
  EXPECT_GE(Coins(), coins + 60 * Game().NowHookMapData()->HookCoin);
  EXPECT_EQ(Bag().GetEquipsInBag().size(), pieces + 1);

  // Keeps the hero's id instead of its HeroPtr: after the restart the hero must be looked up in
  // the loaded game, or the old object would be compared with itself. The tuple holds plain
  // copies, so the first call is a true snapshot.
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

// At the last stage the bosses of every land stand together. Their first-clear rewards are paid once, the road shows
// the stage passed, and the player is told that the road is done; the idle fight goes on there.
// A card grows as its hero casts; those at the ends of a full line-up stay on the screen then, on a phone, a narrow
// phone and a television.
TEST_F(BossRoadTest, AFullLineUpsCardsStayOnTheScreenAsTheyGrow) {
  for (const auto& [size, television] :
       {std::pair{Vec2(540, 960), false}, {Vec2(450, 975), false}, {Vec2(1920, 1080), true}}) {
    // The options are set before Reopen, which starts the game with them.
    options.ScreenSize = size;
    options.Television = television;
    Reopen();
    driver->StartPastTutorial();
    Play("open UI/FightBossBoard\nwait 1");
    const std::vector<SceneObject*> cards = FindAll("heroCardItems/Object");
    // Without this count, an empty list would pass the loop below unchecked.
    ASSERT_EQ(cards.size(), 6u);
    for (SceneObject* card : cards) {
      const Rect rect = ScreenRectOf(*card);
      // A card grows about its centre, so half of the extra width goes to each side. Were
      // FlashScale 1.2, a card 100 wide would need 10 free pixels left and right.
      const Vec2 growth = rect.size * (HeroCardItem::FlashScale - 1) / 2.0f;
      EXPECT_GE(rect.min.x - growth.x, 0) << card->Path() << " on " << size.x << " x " << size.y;
      EXPECT_LE(rect.Max().x + growth.x, size.x) << card->Path() << " on " << size.x << " x " << size.y;
    }
  }
}

// A boss's crown stands beside its name, in every language, and never over it.
TEST_F(BossRoadTest, ABossNameStandsClearOfItsCrown) {
  for (const char* language : {"en", "zh", "zht"}) {
    for (const int map : {1005, 2005}) {
      SCOPED_TRACE(fmt::format("{} on map {}", language, map));
      options.Language = language;
      Reopen();
      Play(fmt::format("set NowHookMapID {}\nopen UI/FightBossBoard\nwait 3", map));
      const Rect crown = ScreenRectOf(*FindAll("Crown").at(0));
      SceneObject& name = *FindAll("BossHUD/Frame/txtName").at(0);
      // Where the name's letters end, whatever the size of its box.
      const float scale = ScreenRectOf(*name.Parent()).size.x / name.Parent()->Size().x;
      // The letters are taken as centred in their box. With the centre at 100, text 200 units wide
      // and a scale of 0.5, they end at 150, and the crown may begin at 149 at the earliest.
      const float nameEnd = ScreenRectOf(name).Center().x + name.GetComponent<Text>()->TextSize().x * scale / 2;
      EXPECT_GE(crown.min.x, nameEnd - 1);
    }
  }
}

TEST_F(BossRoadTest, TheRoadEndsOnceAtItsLastStage) {
  Play("set NowHookMapID 9999");  // beyond the table: the last map
  driver->StartPastTutorial();
  const int last = Game().MaxMapID;
  EXPECT_TRUE(IsShown("Road/Node[4]/goHooking") && !IsShown("Road/Node[4]/goPass"));

  const MapData& map = *Game().NowHookMapData();
  PlayerModule& player = *Client::Ins()->Player;
  // The last value counts entries in the bag, not amounts. The order is fixed, since the check
  // after the first win picks the values out by index.
  const auto wealth = [&] { return std::tuple(player.Coin(), player.Diamond(), player.Exp(), Bag().Bags.size()); };
  // The bosses would make short work of these heroes, so they fall at the first moment.
  const auto winTheFight = [&] {
    OpenLineUp();
    // Played without Tap's wait, so that the bosses can be struck as soon as they stand.
    Play("tap BattleTeamBoard/Conrtent/Bottom/FightBoss");
    Game::GameInfoBase& battle = *Game::GameManager::GameInfo();
    // All five must be there before the blows fall; one that came later would be left alive and
    // hold up the win.
    ASSERT_TRUE(driver->RunUntil([&] { return battle.EnemyTeam.LivingMembers().size() == 5; }, 2));
    Game::Character& striker = *battle.MyTeam.Members().front();
    for (const auto& boss : battle.EnemyTeam.LivingMembers()) boss->health->RealDamage(striker, boss->health->HP);
    ASSERT_TRUE(driver->RunUntil([&] { return IsShown("FightBossWinDialog"); }, 10));
    Play("wait 0.6");
  };

  Tap("BattlePage/Bottom/FightBoss");
  // A set ignores order and repeats, so the comparison asks for exactly these five kinds. Cells
  // that are not active are left out.
  std::set<int> bosses;
  for (HeroItem* cell : FindAll("LevelInfoDialog").at(0)->GetComponentsInChildren<HeroItem>()) {
    if (cell->Object().IsActiveInScene()) bosses.insert(cell->HeroInfo->Data->ID);
  }
  EXPECT_EQ(bosses, (std::set{7001, 7002, 7003, 7004, 7005}));
  EXPECT_THAT(TextAt("LevelInfoDialog/Content/Above/Paper"), HasSubstr("First-clear rewards"));
  // The dialog was opened only to be read. winTheFight opens it again itself, so it has to be
  // closed first.
  Play("back\nwait 0.5");

  const auto before = wealth();
  ASSERT_NO_FATAL_FAILURE(winTheFight());
  // From 100 coins, 20 diamonds, 5 experience and 3 entries, drops of 50, 10 and 30 must give 150,
  // 30, 35 and 4.
  EXPECT_EQ(wealth(), std::tuple(std::get<0>(before) + map.DropCoin, std::get<1>(before) + map.DropDiamond,
                                 std::get<2>(before) + map.DropExp, std::get<3>(before) + 1));
  EXPECT_THAT(TextAt("Paper/Task"), HasSubstr("The road is done"));
  EXPECT_FALSE(IsShown("Paper/Claimed"));
  Tap("FightBossWinDialog/Content/Bottom/GreenButton");
  Play("wait 1");
  EXPECT_THAT(TextAt("RoadEndDialog"), HasSubstr("The Road Is Done"));
  Tap("RoadEndDialog/Content/Bottom/GreenButton");
  EXPECT_FALSE(IsShown("RoadEndDialog"));
  EXPECT_TRUE(IsShown("Road/Node[4]/goPass") && !IsShown("Road/Node[4]/goHooking"));
  Play("wait 5");
  EXPECT_EQ(Game::GameManager::Ins()->Mode, Game::GameMode::Normal);
  EXPECT_EQ(Game::GameManager::GameInfo()->EnemyTeam.Members().size(), 5u) << "the idle fight goes on";

  // A second win pays nothing and ends nothing.
  Tap("BattlePage/Bottom/FightBoss");
  EXPECT_THAT(TextAt("LevelInfoDialog/Content/Above/Paper"), HasSubstr("claimed"));
  Play("back\nwait 0.5");
  // A new snapshot, as the first win has changed the one before; the second win must leave all
  // four values as they are.
  const auto after = wealth();
  ASSERT_NO_FATAL_FAILURE(winTheFight());
  EXPECT_EQ(wealth(), after);
  EXPECT_TRUE(IsShown("Paper/Claimed") && !IsShown("Paper/Rewards"));
  Tap("FightBossWinDialog/Content/Bottom/GreenButton");
  Play("wait 1");
  EXPECT_FALSE(IsShown("RoadEndDialog"));

  Play("restart");
  driver->StartPastTutorial();
  EXPECT_TRUE(IsShown("Road/Node[4]/goPass"));
  EXPECT_EQ(Game().NowHookMapID(), last);
}

}  // namespace
}  // namespace Drive

/*
 * Plays the maze mode through scripted taps and checks both what the screens show and what the
 * maze model holds. The fixture opens the maze and installs held videos, which stay unanswered
 * until `EndVideos` answers them, so a test can act while one is playing. `NextCell` picks a cell
 * and `Clear` plays it out by its type, and together they walk whole floors; `EnterFirst` jumps
 * straight to one kind of cell. The parameterised suite first measures what each take of a cell
 * pays alone, then holds the outcome of a race against those amounts.
 */
#include <set>

#include "battle/figures/components.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "drive/objects.h"
#include "engine/ui/input.h"
#include "modes/maze/battle_maze_map_info.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"
#include "screens/modes/maze/maze_board.h"
#include "support/held_videos.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace Game;
using testing::HasSubstr;

constexpr int kDay = 24 * 60 * 60;

MazeModule& Maze() { return *Client::Ins()->Maze; }
// Goes through `NowMazeInfo` at each call, so after a change of floor or day the same position
// means a cell of the new floor. `at` throws on a position outside the floor.
BaseMazeMapInfo& CellAt(int pos) { return *Maze().NowMazeInfo->MazeMapInfos.at(pos); }

class MazeScenario : public ScenarioTest {
 protected:
  // The rule dialog comes up at the first visit and is closed here, so each test starts on the
  // bare board. A fatal failure in SetUp keeps the test body from running.
  void SetUp() override {
    Play("set NowHookMapID 1021\nset Diamond 5000");
    OpenMaze();
    ASSERT_TRUE(IsShown("MazeRuleDialog"));
    Back();
  }

  // Also used after `restart`, so that `videos` points at the held videos installed for the new
  // run before the maze is opened.
  void OpenMaze() {
    driver->StartPastTutorial();
    videos = &ClientAdverts::Install<HeldVideos>();
    Play("tap WorldMap\nwait 2");
  }
  void Tap(const std::string& path) { Play("tap " + path + "\nwait 0.4"); }
  void Back() { Play("back\nwait 0.4"); }
  // The list is emptied before the callbacks run, so a callback that starts another video adds to
  // the new list and not to the one being walked. With nothing playing this is only a short wait.
  void EndVideos(bool isWatched = true) {
    for (const auto& video : std::exchange(videos->Playing, {})) video.OnFinish(isWatched);
    Play("wait 0.4");
  }

  // A cell not yet clicked takes two taps, the first to turn it and the second to enter; one
  // already clicked takes a single tap.
  void Enter(int pos) {
    const std::string tile = fmt::format("{}/Face", pos);
    if (!CellAt(pos).IsClicked) Tap(tile);
    Tap(tile);
  }
  // Skips the way there.
  int EnterFirst(MazeType type) {
    // Marks the cells from position 1 up to the first of the wanted type as passed, directly in
    // the model. If the floor has no such type, `at` throws at its end and the test fails instead
    // of looping on.
    int pos = 1;
    while (CellAt(pos).Type != type) CellAt(pos++).IsPass = true;
    UI::MazeBoard::Ins()->RefreshProgress();  // shows the tiles that the passes opened
    Enter(pos);
    return pos;
  }

  // From the battle dialog.
  void StartFight() {
    Tap("Bottom/Battle");
    // The team may still be set from an earlier fight, so heroes are picked only when it is empty,
    // as in a first fight or after a loss.
    if (Maze().MyTeam.Count() == 0) {
      Tap("0/HeroItem");
      Tap("1/HeroItem");
    }
    Play("tap Bottom/FightBoss");
    // A treasure can win the fight before it begins.
    const auto hasBegun = [] {
      const auto& battle = *GameManager::GameInfo();
      return GameManager::Ins()->Mode == GameMode::MazeBattle && (battle.IsGameEnd || battle.EnemyTeam.IsAnyAlive());
    };
    ASSERT_TRUE(driver->RunUntil(hasBegun, 2));
  }
  void AwaitResult(const char* dialog) {
    ASSERT_TRUE(driver->RunUntil([] { return GameManager::GameInfo()->IsGameEnd; }, 91));
    Play("wait 0.4");
    ASSERT_TRUE(IsShown(dialog));
  }
  void Win(bool isBoss) {
    StartFight();
    // The test is of the maze, and cannot wait for two level 1 heroes.
    for (const auto& enemy : GameManager::GameInfo()->EnemyTeam.LivingMembers()) enemy->health->Death();
    AwaitResult("GameWinDialog");
    // Only an ordinary fight is followed by a choice of treasure; after the boss the dialog is
    // left straight away.
    if (!isBoss) Tap("mazeTreasureItems/Offer1");
    Tap("Bottom/GreenButton");
  }

  void Clear(int pos) {
    // Copied before the cell is entered, because clearing the End changes the floor and
    // `CellAt(pos)` would then read a cell of the next one.
    const MazeType type = CellAt(pos).Type;
    met.insert(type);
    Enter(pos);
    if (type == MazeType::Spa || type == MazeType::Reward) {
      Tap("Normal");
    } else if (type == MazeType::RandomEvent) {
      // The cast holds because the type was checked in this branch. A `DeadOne` event is left by
      // its exit button, the others by taking the event.
      const auto& event = *static_cast<RandomEventMazeMapInfo&>(CellAt(pos)).MazeRandomEventData;
      Tap(event.Type == MazeRandomEventType::DeadOne ? "Bottom/Exit" : "Bottom/Event");
    } else if (type == MazeType::BusinessMan) {
      // Leaving the merchant is enough to pass the cell, and buys nothing.
      Back();
    } else if (type != MazeType::End) {
      Win(type == MazeType::Boss);
    }
    // Not each kind of cell ends in a reward list, so the dialog is closed only if it is there.
    if (IsShown("GetRewardDialog")) Tap("Bottom/GreenButton");
  }
  // The first cell worth entering: fights only until the boss wakes, and the End last.
  static int NextCell() {
    const MazeInfo& floor = *Maze().NowMazeInfo;
    for (const auto& cell : floor.MazeMapInfos) {
      const bool isFight = cell->Type == MazeType::BattleNormal || cell->Type == MazeType::BattlePro;
      const bool isAsleep = cell->Type == MazeType::Boss && !floor.CanEnterEnd();
      // `CanEnterEnd` swaps the roles: while it is false, fights are candidates and the boss is
      // skipped; once it is true, fights are skipped and the boss may be taken. Shops are never
      // chosen.
      if (cell->CanEnter() && cell->Type != MazeType::Shop && !isAsleep && !(isFight && floor.CanEnterEnd())) {
        return cell->PosIndex;
      }
    }
    // Stops a stuck floor with an error, where returning any position would send the caller to a
    // cell that cannot be entered.
    throw std::runtime_error("the floor leads nowhere");
  }

  HeldVideos* videos = nullptr;
  std::set<MazeType> met;
};

TEST_F(MazeScenario, ThreeFloorsAreClearedAcrossARestartAndTomorrowBringsANewMaze) {
  // Both cells are tapped before anything is passed: 23 must answer with a tip that holds 7, the
  // total the `Wins` text counts to, and 25 must open no dialog.
  Tap("23/Face");
  EXPECT_THAT(TextAt("CommonTip"), HasSubstr("7"));
  Tap("25/Face");
  EXPECT_FALSE(IsShown("MazeBattleDialog") || IsShown("GetRewardDialog"));

  // The loop runs on the pass count, not on cells entered, since some cells may not raise it. The
  // bound of 24 turns a count that never moves into a failure.
  for (int cells = 0; Maze().NowMazeInfo->PassCount() < 3; ++cells) {
    ASSERT_LT(cells, 24) << "a cleared cell does not count";
    Clear(NextCell());
  }
  Play("restart");
  OpenMaze();
  EXPECT_FALSE(IsShown("MazeRuleDialog"));
  EXPECT_THAT(TextAt("Wins"), HasSubstr("3/7"));
  EXPECT_EQ(Maze().MyMazeTreasureDatas.size(), 3u);

  for (int floor = 1; floor <= MazeModule::kFloorCount; ++floor) {
    EXPECT_THAT(TextAt("MazeBoard/Title"), HasSubstr(std::to_string(floor)));
    // A floor ends when `Floor` moves on; the last one has no successor, so `AllPass` ends the
    // loop there.
    for (int taken = 0; Maze().Floor == floor && !Maze().AllPass; ++taken) {
      ASSERT_LT(taken, 26);
      Clear(NextCell());
    }
    Play("wait 2");
  }
  // The eight are the two kinds of fight, boss, spring, chest, random event, merchant and End. A
  // new type that `NextCell` can pick would change this number.
  EXPECT_EQ(met.size(), 8u);
  Tap("25/Face");
  EXPECT_THAT(TextAt("CommonTip"), HasSubstr("tomorrow"));
  EXPECT_FALSE(IsShown("GetRewardDialog"));
  EXPECT_GT(Client::Ins()->Player->Diamond(), 5000);

  Play(fmt::format("skip {}", kDay));
  // Leaves the maze screen and comes back after the day has passed, before the new maze is looked
  // at.
  Tap("Buttons/Heroes");
  Back();
  EXPECT_FALSE(Maze().AllPass);
  EXPECT_EQ(Maze().NowMazeInfo->MapData->ID, 7);
  EXPECT_THAT(TextAt("Wins"), HasSubstr("0/7"));
  EXPECT_TRUE(Maze().MyMazeTreasureDatas.empty());
}

TEST_F(MazeScenario, OnlyAWatchedVideoHealsEveryHero) {
  const auto& heroes = Client::Ins()->Game->HeroInfos;
  // One hero is hurt and one fallen, so the last check covers both mending and reviving. The rate
  // 0.5 is exact in a float, which allows the plain comparison after the unwatched video.
  Maze().SetHeroHP(0.5f, heroes[0]->HeroInfoID);
  Maze().SetHeroHP(MazeModule::kFallen, heroes[1]->HeroInfoID);
  Tap("Buttons/Reborn");
  EndVideos(false);
  EXPECT_EQ(Maze().GetHeroHpRate(heroes[0]->HeroInfoID), 0.5f);
  Tap("Buttons/Reborn");
  EndVideos();
  EXPECT_THAT(TextAt("CommonTip"), HasSubstr("full health"));
  for (const HeroPtr& hero : heroes) EXPECT_EQ(Maze().GetHeroHpRate(hero->HeroInfoID), MazeModule::kUntouched);
}

TEST_F(MazeScenario, AChestGivesItsBetterRewardsForAWatchedVideo) {
  const int coins = Client::Ins()->Player->Coin();
  const int pos = EnterFirst(MazeType::Reward);
  Tap("Super");
  // A video broken off must leave the dialog open and the chest unpaid, so that the same button
  // can be tapped again.
  EndVideos(false);
  EXPECT_TRUE(IsShown("MazeRewardDialog"));
  Tap("Super");
  EndVideos();
  EXPECT_FALSE(IsShown("MazeRewardDialog"));
  EXPECT_TRUE(IsShown("GetRewardDialog"));
  EXPECT_TRUE(CellAt(pos).IsPass);
  EXPECT_GT(Client::Ins()->Player->Coin(), coins);
}

// A cell's video against a player quicker than it: the dialog closed first, both takes in one frame, or the plain take
// while the video plays. The cell pays once, and its late answer touches no screen.
using CellRace = VideoRace;

// `name` becomes part of the test's name, so it may hold only letters, digits and underscores;
// `dialog` is the object whose presence shows that the cell is open.
struct VideoCell {
  std::string name;
  MazeType type;
  std::string dialog;
};

// GoogleTest finds this by argument type and prints the row's name in messages instead of its raw
// bytes.
void PrintTo(const VideoCell& row, std::ostream* out) { *out << row.name; }

class CellRaceTest : public MazeScenario, public testing::WithParamInterface<std::tuple<VideoCell, CellRace>> {
 protected:
  // What a take can pay: goods, and the heroes' health, which the spring mends.
  static std::vector<int64_t> Holdings() {
    // The order of the entries is fixed, as `Since` subtracts them by index. Items are added up by
    // amount whatever their kind. Health is rounded to thousandths so that results compare as
    // whole numbers: three heroes at 0.5 give 1500.
    const Client& client = *Client::Ins();
    int64_t items = 0;
    for (const auto& item : client.Bag->Bags) items += item->Amount;
    float health = 0;
    for (const HeroPtr& hero : client.Game->HeroInfos) health += Maze().GetHeroHpRate(hero->HeroInfoID);
    return {client.Player->Coin(), client.Player->Diamond(), client.Player->Exp(), items, std::lround(health * 1000)};
  }
  static std::vector<int64_t> Since(const std::vector<int64_t>& before) {
    std::vector<int64_t> change = Holdings();
    for (size_t i = 0; i < change.size(); ++i) change[i] -= before[i];
    return change;
  }
  // Every hero half hurt, so that the spring has something to mend.
  static void Wound() {
    for (const HeroPtr& hero : Client::Ins()->Game->HeroInfos) Maze().SetHeroHP(0.5f, hero->HeroInfoID);
  }
  // What one take of the cell at `pos` pays, alone; the cell is then shut again.
  std::vector<int64_t> Alone(int pos, const std::string& button) {
    // Each measurement starts from the same wounds, otherwise a spring used before would have
    // nothing left to mend and would seem to pay less. The plain take starts no video, so
    // `EndVideos` then only waits.
    Wound();
    const std::vector<int64_t> before = Holdings();
    Tap(button);
    EndVideos();
    const std::vector<int64_t> paid = Since(before);
    if (IsShown("GetRewardDialog")) Back();  // a chest lists what it gave
    // Taking back the pass lets the cell be entered again, which leaves its dialog open for the
    // next take. The comparison relies on a cell paying the same each time.
    CellAt(pos).IsPass = false;
    Enter(pos);
    return paid;
  }
  // Sends the press straight to the input without playing any time, so two calls in a row fall
  // into one frame. `Tap` would wait 0.4 between them.
  void Press(std::string_view path) {
    const Vec2 spot = FindTapPoint(path);
    Input::PointerDown(spot);
    Input::PointerUp(spot);
  }
};

TEST_P(CellRaceTest, ACellPaysOnceAndItsLateAnswerTouchesNoScreen) {
  const auto& [row, race] = GetParam();
  const int pos = EnterFirst(row.type);
  ASSERT_TRUE(IsShown(row.dialog));
  const std::vector<int64_t> bySuper = Alone(pos, "Super");
  const std::vector<int64_t> byNormal = Alone(pos, "Normal");
  // If both takes paid the same, the check below could not tell that the better reward was the one
  // given.
  ASSERT_NE(bySuper, byNormal);
  ASSERT_TRUE(IsShown(row.dialog));

  Wound();
  const std::vector<int64_t> before = Holdings();
  switch (race) {
    case CellRace::ClosedFirst:
      Tap("Super");
      Back();
      ASSERT_FALSE(IsShown(row.dialog));
      // Another dialog is opened before the video ends, as a bystander that the late answer could
      // wrongly close.
      Tap("Buttons/Rule");
      ASSERT_TRUE(IsShown("MazeRuleDialog"));
      EndVideos();
      EXPECT_EQ(Since(before), bySuper) << "the video's reward is not lost with its dialog";
      EXPECT_TRUE(IsShown("MazeRuleDialog")) << "the late answer closes only its own dialog";
      break;
    case CellRace::BothInOneFrame:
      Press("Normal");
      Press("Super");
      Play("wait 0.4");
      EndVideos();
      // Either take may win, but not both: if the plain one gave 10 coins and the better one 30, a
      // change of 40 would fail.
      EXPECT_THAT(Since(before), testing::AnyOf(byNormal, bySuper));
      break;
    case CellRace::PlainWhileTheVideoPlays:
      Tap("Super");
      Tap("Normal");
      EndVideos();
      EXPECT_THAT(Since(before), testing::AnyOf(byNormal, bySuper));
      break;
  }
  EXPECT_TRUE(CellAt(pos).IsPass);
  EXPECT_FALSE(IsShown(row.dialog));
}

const VideoCell kVideoCells[] = {
    {"Chest", MazeType::Reward, "MazeRewardDialog"},
    {"Spring", MazeType::Spa, "MazeSpaDialog"},
};

// Two cells by three races make six tests, named by cell and race together, which keeps the names
// unique as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(, CellRaceTest,
                         testing::Combine(testing::ValuesIn(kVideoCells),
                                          testing::Values(CellRace::ClosedFirst, CellRace::BothInOneFrame,
                                                          CellRace::PlainWhileTheVideoPlays)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + NameOf(std::get<1>(info.param));
                         });

TEST_F(MazeScenario, TheTimeLeftCountsDownOnceASecond) {
  const std::string before = TextAt("Time");
  // Waits for a change first, so that the measuring starts right after a tick: 0.9 later the text
  // must be the same, and at 1.1 it must have changed.
  ASSERT_TRUE(driver->RunUntil([&] { return TextAt("Time") != before; }, 1.1f));
  const std::string written = TextAt("Time");
  Play("wait 0.9");
  EXPECT_EQ(TextAt("Time"), written);
  Play("wait 0.2");
  EXPECT_NE(TextAt("Time"), written);
}

TEST_F(MazeScenario, EnemiesKeepTheirWoundsAfterALoss) {
  const int pos = EnterFirst(MazeType::BattleNormal);
  StartFight();
  // Looks the battle up at each call, so after the second `StartFight` the same lambda reads the
  // enemies of the new fight.
  const auto enemy = [](int index) { return GameManager::GameInfo()->EnemyTeam.Members().at(index)->health; };
  enemy(0)->Death();
  enemy(2)->HP /= 2;
  AwaitResult("GameLoseDialog");
  // Read after the loss and not after the halving, because the heroes may have hit this enemy
  // again in between.
  const int healthLeft = enemy(2)->HP;
  Back();
  EXPECT_FALSE(CellAt(pos).IsPass);
  EXPECT_EQ(Maze().MyTeam.Count(), 0);

  Tap("Buttons/Reborn");
  EndVideos();
  Enter(pos);
  EXPECT_TRUE(IsShown("goDead"));
  // Opens the team choice and leaves it without fighting, to show that the wounds outlast that
  // too.
  Tap("Bottom/Battle");
  Back();
  Enter(pos);
  StartFight();
  EXPECT_FALSE(enemy(0)->IsAlive());
  // The margin is 3% of full health, for instance 30 either way when `MaxHP` is 1000.
  EXPECT_NEAR(enemy(2)->HP, healthLeft, 0.03 * enemy(2)->MaxHP);
}

TEST_F(MazeScenario, TheMerchantHagglesSellsOnceAndMovesOn) {
  const int pos = EnterFirst(MazeType::BusinessMan);
  Tap("Bottom/Discount");
  EndVideos();
  Tap("Offer0");
  Tap("Bottom/Buy");
  Back();
  Tap("Offer0");
  EXPECT_FALSE(IsShown("ItemBuyDialog"));
  const auto& offers = Maze().GetMazeTravelData(15)->ShopItemAmounts;
  // One haggle halves the price, and the second tap on the sold offer must not have charged again.
  EXPECT_EQ(Client::Ins()->Player->Diamond(), 5000 - offers[0].Price / 2);
  // Haggling past a tenth still takes a video, and leaves the price where it was.
  for (int video = 2; video <= 6; ++video) {
    Tap("Bottom/Discount");
    EndVideos();
  }
  // A tenth is rounded up: a price of 95 gives (95 + 9) / 10 = 10, while 90 gives exactly 9.
  EXPECT_EQ(TextAt("Offer1/Tag/txtPrice"), std::to_string((offers[1].Price + 9) / 10));
  Back();
  EXPECT_TRUE(CellAt(pos).IsPass);
}

TEST_F(MazeScenario, AHaggleAnsweredAfterTheMerchantLeftTouchesNothing) {
  const int pos = EnterFirst(MazeType::BusinessMan);
  // Held as a reference so that the discount can be read again after the cell is passed and its
  // dialog is gone.
  const auto& merchant = static_cast<BusinessManMazeMapInfo&>(CellAt(pos));
  const float discount = merchant.Discount();
  const int diamonds = Client::Ins()->Player->Diamond();
  Tap("Bottom/Discount");
  Back();
  ASSERT_FALSE(IsShown("MazeTravelDialog"));
  ASSERT_TRUE(CellAt(pos).IsPass) << "the merchant moved on";
  Tap("Buttons/Rule");
  EndVideos();
  EXPECT_EQ(merchant.Discount(), discount);
  EXPECT_EQ(Client::Ins()->Player->Diamond(), diamonds);
  EXPECT_TRUE(IsShown("MazeRuleDialog")) << "the late answer closes nothing";
}

TEST_F(MazeScenario, YesterdaysDialogsLeaveTheNewFloorAlone) {
  const int coins = Client::Ins()->Player->Coin();
  const auto passMidnight = [this] { Play(fmt::format("skip {}", kDay)); };
  const int chest = EnterFirst(MazeType::Reward);
  Tap("Super");
  passMidnight();
  // Yesterday's dialog is closed before its video is answered, so the answer arrives when the same
  // position already belongs to the new floor. That cell must stay open and no coins may come.
  Back();
  EndVideos();
  EXPECT_FALSE(CellAt(chest).IsPass);
  EXPECT_EQ(Client::Ins()->Player->Coin(), coins);

  Play("wait 2");
  EnterFirst(MazeType::BattleNormal);
  passMidnight();
  Tap("Bottom/Battle");
  EXPECT_FALSE(IsShown("BattleTeamBoard"));

  Play("wait 2");
  EnterFirst(MazeType::End);
  passMidnight();
  // On a current floor this button would lead onward; pressed in yesterday's dialog it must leave
  // the new maze on floor 1.
  Tap("Bottom/GreenButton");
  EXPECT_EQ(Maze().Floor, 1);
}

}  // namespace
}  // namespace Drive

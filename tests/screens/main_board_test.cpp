/*
 * Plays the main board through scripted taps and waits, and checks what the player then sees and
 * owns: the road, idle loot and its videos, time away, the save notice, and the dialogs that come
 * up over the board. Tests set a state by script lines or straight on the game's modules, let game
 * time run, then read texts, shown objects and coins back. Rewarded videos are mostly held ones
 * that end only when the test says so, which lets other taps come in between. The tests of failing
 * saves put a failing disk in place, then reopen the game. Expected sums count from the 10000
 * coins a player starts with.
 */
#include <glm/geometric.hpp>

#include "battle/game_manager.h"
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/client_ports.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/util/time_util.h"
#include "drive/objects.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/raycast.h"
#include "host/video_network.h"
#include "screens/main/board/add_coin_dialog.h"
#include "screens/main/board/coin_diamond.h"
#include "screens/main/board/game_board.h"
#include "screens/modes/results/result_dialogs.h"
#include "screens/modes/rules/rule_dialogs.h"
#include "support/failing_disk.h"
#include "support/held_videos.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace UI;
using testing::HasSubstr;

// In seconds, as the idle start time is.
constexpr int kHour = 3600;

class MainBoardTest : public ScenarioTest {
 protected:
  // Brings the game to the given map past the tutorial and puts held videos in place of the
  // host's. A test that calls EndVideos must come through here first, since the videos pointer is
  // null until then.
  void StartAt(int mapID) {
    Play(fmt::format("set NowHookMapID {}", mapID));
    driver->StartPastTutorial();
    videos = &ClientAdverts::Install<HeldVideos>();
  }
  // Ends and starts the game with this many seconds between. It goes through StartAt again, so the
  // videos pointer is renewed, and the map is 1001 afterwards whatever it was before.
  void RestartAfter(int secondsAway) {
    Play(fmt::format("restart {}", secondsAway));
    StartAt(1001);
  }
  // The half second lets a dialog open or close before the next line looks. It is game time too,
  // so idle loot grows a little with a tap.
  void Tap(std::string_view path) { Play(fmt::format("tap {}\nwait 0.5", path)); }
  void EndVideos(bool watched) {
    // The list is emptied before the answers go out, so a video that an answer starts is left for
    // the next call and can't disturb the loop.
    for (const auto& video : std::exchange(videos->Playing, {})) video.OnFinish(watched);
    Play("wait 0.1");
  }
  // Moves the start of idling back from now. A negative number puts it in the future.
  static void IdleFor(int seconds) { Game().SetHookStartTime(TimeUtil::Timestamp() - seconds); }

  // Looked up afresh at each call, so that no test keeps a reference across a restart.
  static GameModule& Game() { return *Client::Ins()->Game; }
  static PlayerModule& Player() { return *Client::Ins()->Player; }
  static size_t Pieces() { return Client::Ins()->Bag->GetEquipsInBag().size(); }

  // The videos installed by the latest StartAt; not owned here.
  HeldVideos* videos = nullptr;
};

TEST_F(MainBoardTest, TheRoadShowsWhereThePlayerStands) {
  // Five maps make a chapter: 1001 to 1005 are 1-1 to 1-5, so 1008 is 2-3, the third node, at
  // index 2.
  StartAt(1008);
  EXPECT_EQ(TextAt("BattlePage/Road"), "2-1 2-2 2-3 2-4 2-5");
  EXPECT_EQ(FindAll("Node/goPass").size(), 2u);
  // 2-3, 2-4 and 2-5: the map being played is not passed yet.
  EXPECT_EQ(FindAll("Node/goUnPass").size(), 3u);
  EXPECT_TRUE(IsShown("Node[2]/goHooking"));
  EXPECT_NEAR(FindTapPoint("Road/Node[2]").x, 270, 2) << "the current map is centred";

  // The main board is the bottom of the stack, so going back from it must leave it open.
  Play("back\nback\nwait 0.5");
  EXPECT_TRUE(IsShown("GameBoard"));
}

TEST_F(MainBoardTest, LootAndTheMazeOpenAlongTheRoad) {
  StartAt(1003);
  EXPECT_FALSE(IsShown("Bottom/RewardBox"));

  Game().SetNowHookMapID(1004);
  // Showing the page again redraws it, which brings out the box that map 1004 opens.
  GameBoard::Ins()->ShowPage(MainItemType::Battle);
  // Just short of a minute, even with the tap's own half second. The box then answers with a tip
  // in place of its dialog.
  IdleFor(58);
  Tap("Bottom/RewardBox");
  EXPECT_FALSE(IsShown("HookDialog"));
  EXPECT_THAT(TextAt("CommonTip"), HasSubstr("Nothing yet"));

  // 1020 is stage 4-5 itself: standing on it is not having cleared it.
  Game().SetNowHookMapID(1020);
  Tap("WorldMap");
  EXPECT_THAT(TextAt("CommonTip"), HasSubstr("Clear stage 4-5"));
}

TEST_F(MainBoardTest, ThePlayerIsToldOnceOfARestoredSave) {
  driver->StartPastTutorial();
  Play("restart\nwait 1");
  // The game is ended before its file is spoiled, so that a running one can't save over the
  // spoiled file.
  driver.reset();
  WriteFileAtomically(options.DataDir / "prefs.db", "no database");
  Reopen();
  Play("wait 5");
  EXPECT_THAT(TextAt("CommonDialog"), HasSubstr("damaged"));
  // The copy made when the game was last left, a few minutes after the first start at noon.
  EXPECT_THAT(TextAt("CommonDialog"), HasSubstr("backup made on 04/01/2027 at 12:0"));
  EXPECT_EQ(TakeErrors().size(), 1u);
  // The second start finds a sound save again, so the message must not come back.
  Play("restart\nwait 5");
  EXPECT_FALSE(IsShown("CommonDialog"));
}

TEST_F(MainBoardTest, WhileSavesFailANoticeNamesTheCauseAndGoesOnceASaveIsThrough) {
  using Trouble = Engine::FailingDisk::Trouble;
  // In place before Reopen, so that the game opens its save on the failing disk.
  Engine::FailingDisk disk(options.DataDir / "prefs.db");
  Reopen();
  driver->StartPastTutorial();
  int coins = 0;
  for (const auto& [trouble, cause] : {std::pair{Trouble::Full, "disk is full"},
                                       {Trouble::ReadOnly, "can't be written"},
                                       {Trouble::Broken, "reports an error"},
                                       {Trouble::Locked, "holding the save"}}) {
    disk.Fail(trouble);
    // A new amount each round gives the game something to save; without a change, no save would be
    // tried and none would fail.
    Player().AddCoin(++coins);
    Play("wait 1");
    EXPECT_EQ(TextAt("SaveNotice/Notice"), "Not saved");
    Tap("SaveNotice/Notice");
    EXPECT_THAT(TextAt("CommonTip"), AllOf(HasSubstr(cause), HasSubstr("progress is not being saved")));
    Play("wait 30");
    EXPECT_TRUE(IsShown("SaveNotice/Notice"));
    // Half a minute of failing saves is reported as one error, not one for each try. The count
    // holds in later rounds because the errors are taken away here.
    EXPECT_EQ(TakeErrors().size(), 1u);

    disk.Fail(Trouble::None);
    Play("wait 3");
    EXPECT_FALSE(IsShown("SaveNotice/Notice"));
  }
  // Read before the restart, so that the saved amount is compared with the one in memory. The four
  // rounds added 1 + 2 + 3 + 4 = 10 coins.
  const int shown = Player().Coin();
  EXPECT_EQ(Play("restart\nwait 1\nget Coin"), fmt::format("Coin={}\n", shown));
}

TEST_F(MainBoardTest, AQuitWhileSavesFailSaysWhatWouldBeLostAndOffersToTryAgainOrQuitAnyway) {
  using Trouble = Engine::FailingDisk::Trouble;
  Engine::FailingDisk disk(options.DataDir / "prefs.db");
  Reopen();
  driver->StartPastTutorial();
  const auto quit = [] { return Engine::Runtime::Get().IsQuitRequested(); };
  // The order matters: the mended round ends in a restart, which gives the second round a running
  // game, while quitting anyway leaves the quit requested and nothing to go on with.
  for (const bool mended : {true, false}) {
    SCOPED_TRACE(mended ? "tried again" : "quit anyway");
    const int before = Player().Coin();
    disk.Fail(Trouble::Full);
    Player().AddCoin(12000);
    // 12 minutes skipped and the seconds waited around them make a little over 12, which the
    // dialog tells as 13.
    Play("wait 1\nskip 720");
    Engine::Runtime::Get().RequestQuit();
    Play("wait 1");
    EXPECT_FALSE(quit());
    EXPECT_THAT(TextAt("Paper/ContentText"),
                AllOf(HasSubstr("(13 minutes ago)"), HasSubstr("would be lost"), HasSubstr("disk is full")));
    // The disk still fails at this first try, so the dialog must stay and the quit must be held
    // back.
    Play("tap Bottom/BtnConfirm\nwait 1");
    EXPECT_FALSE(quit());
    EXPECT_THAT(TextAt("Paper/ContentText"), HasSubstr("The game still can't save."));
    if (mended) disk.Fail(Trouble::None);
    Play(mended ? "tap Bottom/BtnConfirm" : "tap Bottom/BtnCancel");
    EXPECT_TRUE(quit());
    // Tried again, the coins are saved before the game ends; quit anyway, they wait in memory for the last try.
    if (mended) {
      EXPECT_EQ(Play("restart\nwait 1\nget Coin"), fmt::format("Coin={}\n", before + 12000));
    }
    TakeErrors();
  }
}

// Wherever the notice can show, it covers nothing that takes a tap, nor the line-up's power bars, at any shape.
TEST_F(MainBoardTest, TheSaveNoticeCoversNoButtonOfAnyBoardOrPageAtAnyShape) {
  Engine::FailingDisk disk(options.DataDir / "prefs.db");
  Reopen();
  driver->StartPastTutorial();
  disk.Fail(Engine::FailingDisk::Trouble::Full);
  // One unsaved coin brings up the notice, and it stays for the whole test because the disk is
  // never mended.
  Player().AddCoin(1);
  // Compares the notice with what lies on one screen, picked by the part of the path that names
  // the screen. Edges that only touch are no overlap.
  const auto expectClear = [&](const std::string& view, const std::string& screen) {
    SCOPED_TRACE(view);
    Engine::SceneObject& badge = *FindAll("SaveNotice/Notice").at(0);
    const Engine::Rect notice = Engine::ScreenRectOf(badge);
    int checked = 0;
    for (Engine::SceneObject* below : ActiveUiObjects()) {
      const std::string described = Describe(*below);
      if (described.find(screen) == std::string::npos || below->IsWithin(badge)) continue;
      // Only objects that take taps themselves count, not those whose taps go to another object.
      // The power bars take none and are let in by name.
      if (Engine::TapTargetOf(below) != below && !below->Name().ends_with("Power")) continue;
      ++checked;
      const Engine::Rect overlap = Engine::ScreenRectOf(*below).Intersection(notice);
      EXPECT_FALSE(overlap.size.x > 0 && overlap.size.y > 0) << described << " lies under the notice";
    }
    // Guards against a wrong path, which would match nothing and so find no overlap.
    EXPECT_GT(checked, 2);
  };
  // An empty tab means that the page is looked at as it opens.
  const std::pair<MainItemType, std::vector<std::string>> pages[] = {
      {MainItemType::Battle, {""}},
      {MainItemType::Card, {""}},
      {MainItemType::Hero, {"Tabs/Grade", "Tabs/Heroes", "Tabs/Book"}},
      {MainItemType::Bag, {"Tabs/All", "Tabs/Item", "Tabs/SoulStone", "Tabs/Equip"}},
      {MainItemType::Shop, {""}},
  };
  for (const Engine::Vec2 size : {Engine::Vec2{540, 960}, {960, 540}, {800, 800}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Engine::Runtime::Get().SetScreen(size);
    for (const auto& [page, tabs] : pages) {
      GameBoard::Ins()->ShowPage(page);
      for (const std::string& tab : tabs) {
        if (!tab.empty()) Tap(tab);
        Play("wait 0.5");
        expectClear(fmt::format("page {} {}", static_cast<int>(page), tab), "/GameBoard(Clone)/");
      }
    }
    GameBoard::Ins()->ShowPage(MainItemType::Battle);
    for (const std::string board : {"BattleTeamBoard", "HeroDetailBoard"}) {
      Play(fmt::format("open UI/{}\nwait 1", board));
      expectClear(board, fmt::format("/{}(Clone)/", board));
      Play("back\nwait 1");
    }
  }
  TakeErrors();
}

TEST_F(MainBoardTest, TheCoinPileGrowsWithTheIdleTime) {
  StartAt(1004);
  // The seconds on either side of each limit: little from over a minute, much from over two hours,
  // full from four hours on. A start in the future counts as empty.
  const std::pair<int, std::string> piles[] = {{-500, "Empty"}, {60, "Empty"},   {61, "Little"}, {7200, "Little"},
                                               {7201, "Much"},  {14399, "Much"}, {14400, "Full"}};
  for (const auto& [seconds, pile] : piles) {
    IdleFor(seconds);
    // No wait comes between setting the time and drawing the pile: one second more would turn 60
    // into 61, and an empty pile into a little one.
    GameBoard::Ins()->ShowPage(MainItemType::Battle);
    for (const std::string shown : {"Empty", "Little", "Much", "Full"}) {
      EXPECT_EQ(IsShown("Pile/" + shown), shown == pile) << seconds << " s, " << shown;
    }
  }
}

TEST_F(MainBoardTest, HintsComeInTurnAndTheLastLeavesByItself) {
  StartAt(1001);
  Tap("Hint1/Note");
  Tap("Hint2/Note");
  EXPECT_TRUE(IsShown("Hint3/Note"));
  // The third hint is not tapped: it goes within three seconds and still counts as seen.
  EXPECT_EQ(Play("wait 3\nget Guide"), "Guide=3\n");
  EXPECT_FALSE(IsShown("Note"));
}

TEST_F(MainBoardTest, IconsFlyToTheBarForASecondOrUntilItIsCovered) {
  StartAt(1001);
  CoinDiamond::Burst(CurrencyType::Coin);
  CoinDiamond::Burst(CurrencyType::Diamond, 5000, 30);
  // Just before the second is over, when the icons are still there but almost at the counter; the
  // 0.1 below takes them past it.
  Play("wait 0.98");
  EXPECT_THAT(FindAll("Eff_Coin").size(), testing::AllOf(testing::Ge(20u), testing::Le(29u)));
  ASSERT_EQ(FindAll("Eff_Diamond").size(), 30u);
  const Vec2 counter = FindAll("CurrencyBar/Diamond/Icon").at(0)->WorldRect().Center();
  EXPECT_LT(glm::distance(Vec2(FindAll("Eff_Diamond")[0]->Position()), counter), 0.2f);
  Play("wait 0.1");
  EXPECT_FALSE(IsShown("Eff_Coin"));

  CoinDiamond::Burst(CurrencyType::Coin);
  // The second burst starts while the bar is already covered, so both cases are checked: icons in
  // flight and icons that should not set out.
  WorldBoard::Show();
  Player().AddCoin(2345);
  CoinDiamond::Burst(CurrencyType::Coin);
  Play("wait 0.1");
  EXPECT_FALSE(IsShown("Eff_Coin"));
  Play("back");
  // 10000 + 2345 = 12345, shown as 12.3 thousand: the bar catches up with coins that came while it
  // was covered.
  EXPECT_THAT(TextAt("CurrencyBar/Coin"), testing::StartsWith("12.3"));

  Tap("CurrencyBar/Diamond");
  EXPECT_EQ(GameBoard::Ins()->CurItemType, MainItemType::Card);
}

TEST_F(MainBoardTest, IdleLootIsPaidOnceAndDoubledOnlyByAWholeVideo) {
  StartAt(1004);
  IdleFor(kHour * 5 / 2);
  Tap("Bottom/RewardBox");
  // The last digit is left open because a few seconds go by before the dialog is read.
  EXPECT_THAT(TextAt("HookDialog/Content/Above/Paper/Loot/Rates/Time"), testing::StartsWith("02:30:0"));
  Tap("Content/Bottom/GreenButton");
  // A video broken off pays nothing and leaves the dialog open for another try.
  EndVideos(false);
  EXPECT_EQ(Player().Coin(), 10000);

  Tap("Content/Bottom/GreenButton");
  Tap("Content/Bottom/GreenButton");
  Tap("Content/Bottom/Claim");
  // Read after the tap on Claim and before the videos end. Had that tap paid, the loot would have
  // started anew, and twice this figure would fall short of what the player got.
  const int due = Game().HookCoin();
  EndVideos(true);
  // Room for the seconds that pass between the reading and the payment.
  EXPECT_NEAR(Player().Coin(), 10000 + 2 * due, 2);
  EXPECT_EQ(Pieces(), 2u);
  EXPECT_FALSE(IsShown("HookDialog"));
  EXPECT_TRUE(IsShown("Pile/Empty"));
}

TEST_F(MainBoardTest, ALateVideoPaysButClosesNoOtherScreen) {
  StartAt(1004);
  IdleFor(20 * kHour);
  Tap("Bottom/RewardBox");
  Tap("Content/Bottom/GreenButton");
  Play("back\nwait 0.5");
  Tap("Bottom/FastFight");
  EndVideos(true);
  const int perMinute = Game().NowHookMapData()->HookCoin;
  // Twenty hours idle are paid as 8 hours, or 480 minutes, and doubled by the video. The cap makes
  // the sum exact, as further seconds add nothing.
  EXPECT_EQ(Player().Coin(), 10000 + 2 * 480 * perMinute);
  EXPECT_EQ(Pieces(), 8u);

  Tap("FastHookDialog/Content/Bottom/YellowButton");
  Tap("FastHookDialog/Content/Bottom/YellowButton");
  EndVideos(true);
  // A fast fight pays two hours, 120 minutes; two taps on its button still pay it once.
  EXPECT_EQ(Player().Coin(), 10000 + (2 * 480 + 120) * perMinute);
  EXPECT_EQ(Pieces(), 10u);
  EXPECT_TRUE(IsShown("FastHookDialog"));
}

TEST_F(MainBoardTest, OnlyTimeAwayIsOfferedAsTimeAway) {
  StartAt(1001);
  RestartAfter(500);
  EXPECT_FALSE(IsShown("OffLineRewardDialog"));
  RestartAfter(5400);
  // 5400 seconds are 90 minutes, at one coin a minute on map 1001.
  EXPECT_EQ(TextAt("Offer/Figures"), "1.5h 90");
  Tap("OffLineRewardDialog/Content/Bottom/GreenButton");
  EXPECT_EQ(Player().Coin(), 10000 + 90);

  // A quarter of an hour of play is no time away, however soon the player comes back.
  Play("skip 900\nwait 2");
  RestartAfter(60);
  EXPECT_FALSE(IsShown("OffLineRewardDialog"));
  Play("skip 900\nwait 2");
  RestartAfter(2 * 3600);
  // 7200 seconds away are 120 coins; the 900 seconds played before leaving would make it 135 if
  // they counted.
  EXPECT_EQ(TextAt("Offer/Figures"), "2.0h 120");
  Tap("OffLineRewardDialog/Content/Bottom/BlueButton");
  EndVideos(true);
  // The video pays four times the figure offered: 10000 + 90 + 480 = 10570.
  EXPECT_EQ(Player().Coin(), 10000 + 90 + 4 * 120);
  RestartAfter(0);
  EXPECT_FALSE(IsShown("OffLineRewardDialog"));
}

// The desktop's own videos, as a network serves them: a short real one's length, and so many a day for every reward.
TEST_F(MainBoardTest, TheDaysVideosRunOutForEveryRewardUntilTomorrow) {
  Play("set NowHookMapID 1010");
  // StartAt is not used here, since its held videos would take the place of the host's own.
  driver->StartPastTutorial();
  const int perBattle = Game().NowHookMapData()->FastHookCoin();
  const int coins = Player().Coin();
  Tap("Bottom/FastFight");
  Tap("FastHookDialog/Content/Bottom/YellowButton");
  Play(fmt::format("wait {}", Host::VideoNetwork::VideoSeconds - 1));
  EXPECT_TRUE(IsShown("VideoSheet"));
  EXPECT_EQ(Player().Coin(), coins);
  // Together with the half second of the tap, this reaches one second past the video's length.
  Play("wait 1.5");
  EXPECT_FALSE(IsShown("VideoSheet"));
  EXPECT_EQ(Player().Coin(), coins + perBattle);

  while (Host::VideoNetwork::ShownToday() < Host::VideoNetwork::VideosPerDay - 1) Host::VideoNetwork::CountShown();
  // The count now stands one below the day's limit, so this video still plays and the next tap
  // finds none.
  Tap("FastHookDialog/Content/Bottom/YellowButton");
  Play(fmt::format("wait {}", Host::VideoNetwork::VideoSeconds + 1));
  EXPECT_EQ(Player().Coin(), coins + 2 * perBattle);
  Tap("FastHookDialog/Content/Bottom/YellowButton");
  EXPECT_FALSE(IsShown("VideoSheet"));
  EXPECT_THAT(TextAt("CommonTip"), HasSubstr("No video"));
  Tap("FastHookDialog/Content/Close");

  IdleFor(kHour);
  Tap("Bottom/RewardBox");
  Tap("HookDialog/Content/Bottom/GreenButton");
  EXPECT_FALSE(IsShown("VideoSheet")) << "the count is shared";
  EXPECT_EQ(Player().Coin(), coins + 2 * perBattle);

  // A whole day on, the dialog is still open, and its button works without being opened again.
  Play("skip 86400\nwait 1");
  Tap("HookDialog/Content/Bottom/GreenButton");
  EXPECT_TRUE(IsShown("VideoSheet")) << "a new day";
}

TEST_F(MainBoardTest, TheCoinOfferNeedsItsWholePrice) {
  StartAt(1001);
  // One diamond short of the price of 10: the tap is refused and the dialog stays.
  Player().SetDiamond(9);
  AddCoinDialog::Show();
  Play("wait 0.5");
  Tap("AddCoinDialog/Content/Bottom/YellowButton");
  EXPECT_TRUE(IsShown("AddCoinDialog"));
  Player().AddDiamond(1);
  Tap("AddCoinDialog/Content/Bottom/YellowButton");
  EXPECT_EQ(Player().Diamond(), 0);
  EXPECT_FALSE(IsShown("AddCoinDialog"));
}

TEST_F(MainBoardTest, AResultTakesItsStepOnceHoweverItIsClosed) {
  StartAt(1001);
  // By its button, by a tap in the corner outside it, and by going back.
  for (const std::string way : {"tap Content/Bottom/GreenButton", "tap-at 10 940", "back"}) {
    SCOPED_TRACE(way);
    int steps = 0;
    const Tracked listener;
    GetRewardDialog::Show({ItemAmount(1, 5)}, {listener, [&] { ++steps; }});
    Play("wait 0.5\n" + way + "\nwait 0.5");
    EXPECT_EQ(steps, 1);

    // Set by hand, with another board on top, so that closing the defeat has both a mode to reset
    // and a board to return from.
    Game::GameManager::Ins()->Mode = Game::GameMode::Boss;
    WorldBoard::Show();
    GameLoseDialog::Show();
    Play("wait 0.5\n" + way + "\nwait 0.5");
    EXPECT_TRUE(IsShown("GameBoard"));
    EXPECT_EQ(Game::GameManager::Ins()->Mode, Game::GameMode::Normal);
  }
}

// A feature that is not open yet shows a lock and the stage that opens it; once open, it looks like any other button.
// Whether the two objects come closer than a few pixels: a text's outline reaches past its box.
bool Overlap(std::string_view a, std::string_view b) {
  constexpr float kClearance = 4;  // pixels
  const Rect first = ScreenRectOf(*FindAll(a).at(0));
  const Rect second = ScreenRectOf(*FindAll(b).at(0));
  // Both axes must come close. With one box ending at x = 100, another starting at 103 counts as
  // overlapping, and one starting at 104 does not.
  return first.min.x < second.Max().x + kClearance && second.min.x < first.Max().x + kClearance &&
         first.min.y < second.Max().y + kClearance && second.min.y < first.Max().y + kClearance;
}

TEST_F(MainBoardTest, ALockedFeatureShowsItsLockAndWhatOpensIt) {
  struct Stage {
    int map;
    const char* box;  // What the loot box's lock says, or null when it is open.
    const char* maze;
  };
  StartAt(1001);
  // The last map on which each feature is locked and the first on which it is open: 1003 and 1004
  // for the box, 1020 and 1021 for the maze.
  for (const Stage& stage : {Stage{1003, "Clear 1-3", "Clear 4-5"}, Stage{1004, nullptr, "Clear 4-5"},
                             Stage{1020, nullptr, "Clear 4-5"}, Stage{1021, nullptr, nullptr}}) {
    SCOPED_TRACE(stage.map);
    Game().SetNowHookMapID(stage.map);
    GameBoard::Ins()->ShowPage(MainItemType::Battle);
    Play("wait 0.1");
    EXPECT_EQ(IsShown("RewardBoxToCome/Lock"), stage.box != nullptr);
    EXPECT_EQ(IsShown("Bottom/RewardBox"), stage.box == nullptr);
    if (stage.box) {
      EXPECT_EQ(TextAt("RewardBoxToCome/Lock"), stage.box);
      EXPECT_FALSE(Overlap("RewardBoxToCome/Lock/Needs", "RewardBoxToCome/Label"));
    }
    EXPECT_EQ(IsShown("WorldMap/Lock"), stage.maze != nullptr);
    EXPECT_EQ(FindAll("WorldMap/Icon").at(0)->GetComponent<Image>()->Grey, stage.maze != nullptr);
    if (stage.maze) {
      EXPECT_EQ(TextAt("WorldMap/Lock"), stage.maze);
      // What opens it stands clear of the button's own name.
      EXPECT_FALSE(Overlap("WorldMap/Lock/Needs", "WorldMap/Label"));
    }
  }
  // The loop left the map at 1021, so the maze is open and the same button now leads into it.
  Tap("WorldMap");
  EXPECT_TRUE(IsShown("MazeBoard"));
}

// The defeat dialog's three ways to grow stronger are advice: a tap on them reaches nothing and changes nothing.
TEST_F(MainBoardTest, TheDefeatAdviceTakesNoTap) {
  StartAt(1001);
  Game::GameManager::Ins()->Mode = Game::GameMode::Boss;
  GameLoseDialog::Show();
  Play("wait 0.5");
  for (const char* way : {"Advice/Heroes", "Advice/Bag", "Advice/Grade"}) {
    SCOPED_TRACE(way);
    // Finding a tap point throws where nothing at that path can be tapped.
    EXPECT_THROW(FindTapPoint(way), std::exception);
    const Vec2 pixel = ScreenCentreOf(*FindAll(way).at(0));
    // Tapped by pixel, as a tap by path would throw. The dialog must also not take it for a tap
    // outside, which would close it.
    Play(fmt::format("tap-at {} {}\nwait 0.3", pixel.x, pixel.y));
    EXPECT_TRUE(IsShown("GameLoseDialog"));
  }
}

}  // namespace
}  // namespace Drive

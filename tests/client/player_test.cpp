// Currencies, days, videos, and the rewards of maps and of time away.
#include "client/client_ports.h"
#include "client/util/s_utility.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

using namespace testing;

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kHour = 3600;

class PlayerTest : public ClientTest {
 protected:
  void Count(const ClientEvent<>& event) {
    event.Register(&owner, [this] { ++raised; });
  }

  Tracked owner;
  int raised = 0;
};

TEST_F(PlayerTest, SpendsOnlyWhatIsThere) {
  EXPECT_EQ(Player().Name(), "Wanderers");
  Count(PlayerModule::EventOnRefreshCurrency);
  EXPECT_FALSE(Player().UseCurrencyByType(CurrencyType::Diamond, 2081));
  EXPECT_FALSE(Player().UseCurrencyByType(CurrencyType::Exp, 1));
  EXPECT_FALSE(Player().UseCurrencyByType(CurrencyType::Ads, 1));
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(Player().UseCoin(10000));
  Player().AddExp(1500, true);
  EXPECT_EQ(raised, 2);
  EXPECT_THAT(TakeTips(), ElementsAre("Not enough diamonds.", "Not enough experience.", "You gained 1.5K!"));

  Restart();
  EXPECT_EQ(std::tuple(Player().Coin(), Player().Diamond(), Player().Exp()), std::tuple(0, 2080, 1500));
}

TEST_F(PlayerTest, BalancesSaturateAndWrappedOnesAreMended) {
  Player().AddDiamond(kMaxInt);
  WriteSaved("Coin", -2);
  WriteSaved("Exp", -1);
  Restart();
  Player().AddCoin(5);
  EXPECT_EQ(std::tuple(Player().Coin(), Player().Diamond(), Player().Exp()), std::tuple(kMaxInt, kMaxInt, -1));
}

TEST_F(PlayerTest, EachDayIsAnnouncedOnce) {
  Count(PlayerModule::EventOnTomorrow);
  RunSeconds(3);
  EXPECT_EQ(raised, 1);

  Restart();
  Count(PlayerModule::EventOnTomorrow);
  SkipSeconds(11 * kHour);
  EXPECT_EQ(raised, 1);
  SkipSeconds(kHour);
  EXPECT_EQ(raised, 2);
  SkipSeconds(-24 * kHour);
  SkipSeconds(24 * kHour);
  EXPECT_EQ(raised, 2);
}

TEST_F(PlayerTest, OnlyTimeAwayCountsAsTimeAwayForEightHoursAtMost) {
  Restart(kHour);
  EXPECT_EQ(Player().GetOfflineTime(), kHour) << "from the first start";

  // A quarter of an hour of play, and a minute away.
  SkipSeconds(15 * 60);
  Restart(60);
  EXPECT_EQ(Player().GetOfflineTime(), 60);
  Restart(2 * kHour);
  EXPECT_EQ(Player().GetOfflineTime(), 2 * kHour);

  // A game that is killed has noted its run a little while before.
  SkipSeconds(15 * 60);
  RunSeconds(31);
  const std::string noted = SavedText("LastRunTime");
  EXPECT_GE(std::stoll(noted), SUtility::Stamp_NowDateTime() - 30);
  WriteSaved("OfflineTime", SUtility::Stamp_NowDateTime() + 10);
  Restart(60);
  EXPECT_EQ(Player().GetOfflineTime(), 50) << "from the claim, the later";

  Restart(20 * kHour);
  EXPECT_EQ(Player().GetOfflineReward(Player().GetOfflineTime()), 480);
  EXPECT_EQ(Player().AdsGetOfflineReward(), 1920);
  EXPECT_EQ(Player().Coin(), 11920);
  SkipSeconds(-48 * kHour);
  EXPECT_EQ(Player().GetOfflineTime(), 0);
}

struct ScriptedAdverts : ClientAdverts {
  bool IsVideoReady(const std::string&) override { return ready; }
  void ShowVideo(const std::string&, const Callbacks& shown) override { callbacks = shown; }

  bool ready = false;
  Callbacks callbacks;
};

TEST_F(PlayerTest, AVideoAnswersAFrameAfterItsEndOrAtOnceWhenThereIsNone) {
  auto& adverts = ClientAdverts::Install<ScriptedAdverts>();
  std::vector<bool> answers;
  const auto record = [&](bool watched) { answers.push_back(watched); };
  Player().ShowVideo({Player(), record});
  EXPECT_THAT(TakeTips(), SizeIs(1));

  adverts.ready = true;
  Player().ShowVideo({Player(), record});
  adverts.callbacks.OnFinish(true);
  EXPECT_THAT(answers, ElementsAre(false));
  RunFrames();
  EXPECT_THAT(answers, ElementsAre(false, true));
}

class IdleRewardTest : public PlayerTest {
 protected:
  void SetUp() override {
    ReplaceTable("Map", R"({
      "Columes": ["MapID", "Desc", "Chapters", "MapIndex", "MapFlag", "MapLevel", "Enemy0", "Enemy2", "EnemyLevel",
                  "AttackParam", "ArmorParam", "HPParam", "DropCoin", "DropDiamond", "DropExp", "HookCoin", "HookExp"],
      "Values": [[1001, "", 1, 1, "1-1", 3, 0, 6001, 1, 1, 1, 1, 100, 20, 3, 7, 1],
                 [1002, "", 2, 1, "2-1", 9, 6001, 6002, 1, 1, 1, 1, 0, 0, 0, 20000000, 100000]]})");
    PlayerTest::SetUp();
    Player().SetCoin(0);
    Heroes().HookStartTime();
  }
};

TEST_F(IdleRewardTest, AccruesByTheMinuteForEightHours) {
  SkipSeconds(59.5);
  EXPECT_EQ(Heroes().HookExp(), 0);
  SkipSeconds(1741);
  EXPECT_EQ(Heroes().HookCoin(), 210);
  EXPECT_THAT(Heroes().GetHookEquips(), IsEmpty());
  Heroes().GetHookReward(true);
  EXPECT_EQ(std::tuple(Player().Coin(), Player().Exp(), Heroes().GetHookTime()), std::tuple(420, 60, 0));

  SkipSeconds(10 * kHour);
  EXPECT_EQ(Heroes().HookCoin(), 7 * 480);
  const EquipList pieces = Heroes().GetHookEquips();
  EXPECT_THAT(Bag().Bags, IsEmpty());
  Heroes().GetEquipsReward(pieces);
  Heroes().GetEquipsReward(pieces);
  EXPECT_THAT(Bag().Bags, SizeIs(8));
}

TEST_F(IdleRewardTest, AClockSetBackPaysNothing) {
  SkipSeconds(-5 * kHour);
  EXPECT_THAT(Heroes().GetHookEquips(), IsEmpty());
  Heroes().GetHookReward(true);
  EXPECT_EQ(std::tuple(Player().Coin(), Player().Exp()), std::tuple(0, 0));
}

// A clock a year, a day or an hour ahead for a minute and then right, a change of zone either way, and a clock set
// back a year for good.
TEST_F(IdleRewardTest, AClockOnceWrongHoldsBackNoDailiesForLongAndPaysForNoRealTimeTwice) {
  constexpr int64_t kYear = 365 * 24 * kHour;
  constexpr int kCoinsPerMinute = 7;
  struct Case {
    const char* name;
    int64_t ahead;     // the clock's error for the minute
    const char* zone;  // or instead the zone it moves to for good
    bool comesRight;
    int64_t lootWaits;       // real seconds after the minute before the idle reward accrues again
    int daysWithoutDailies;  // midnights after the wait that bring none, as the day was seen already
  };
  const Case cases[] = {
      {"a year ahead", kYear, nullptr, true, 0, 0},           {"a day ahead", 24 * kHour, nullptr, true, 24 * kHour, 0},
      {"an hour ahead", kHour, nullptr, true, kHour, 0},      {"to the east", 0, "Asia/Tokyo", false, 0, 1},
      {"to the west", 0, "America/Los_Angeles", false, 0, 0}, {"a year back", -kYear, nullptr, false, 0, 0},
  };
  const std::string zoneBefore = getenv("TZ") ? getenv("TZ") : "";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    setenv("TZ", "UTC", 1);
    tzset();
    // From noon, with the day's dailies given and the idle reward claimed.
    SkipSeconds(static_cast<double>(SUtility::Stamp_Today_00_00_00() + 36 * kHour - SUtility::Stamp_NowDateTime()));
    RunSeconds(2);
    Heroes().GetHookReward(false);

    if (test.zone) {
      setenv("TZ", test.zone, 1);
      tzset();
    }
    SkipSeconds(static_cast<double>(test.ahead));
    RunSeconds(2);
    Heroes().GetHookReward(false);  // what the wrong clock pays, as the rules' local clock has it
    RunSeconds(60);
    if (test.comesRight) SkipSeconds(static_cast<double>(-test.ahead));
    RunSeconds(2);

    // Real time is paid for once: nothing for the time that the wrong clock already paid, then by the minute.
    Player().SetCoin(0);
    SkipSeconds(static_cast<double>(test.lootWaits) + 30 * 60);
    Heroes().GetHookReward(false);
    EXPECT_GE(Player().Coin(), kCoinsPerMinute * 29);
    EXPECT_LE(Player().Coin(), kCoinsPerMinute * 31);

    // The dailies come back at the latest a day after the right clock's next midnight.
    int dailies = 0;
    Tracked listener;
    PlayerModule::EventOnTomorrow.Register(&listener, [&dailies] { ++dailies; });
    SkipSeconds(static_cast<double>(SUtility::Stamp_Today_23_59_59() + 2 - SUtility::Stamp_NowDateTime()));
    RunSeconds(2);
    SkipSeconds(static_cast<double>(test.daysWithoutDailies) * 24 * kHour);
    RunSeconds(2);
    EXPECT_EQ(dailies, 1) << "over " << test.daysWithoutDailies + 1 << " midnights";
  }
  setenv("TZ", zoneBefore.c_str(), 1);
  if (zoneBefore.empty()) unsetenv("TZ");
  tzset();
}

TEST_F(IdleRewardTest, LargeRewardsSaturate) {
  Heroes().SetNowHookMapID(1002);
  SkipSeconds(9 * kHour);
  Heroes().GetHookReward(true);
  EXPECT_EQ(std::tuple(Player().Coin(), Player().Exp()), std::tuple(kMaxInt, 96'000'000));
  Player().SetCoin(0);
  Heroes().GetFastHookReward();
  EXPECT_EQ(Player().Coin(), kMaxInt);
}

TEST_F(IdleRewardTest, QuickAndFirstWinRewardsLeaveTheClockRunning) {
  Count(GameModule::FastHook);
  SkipSeconds(100.5);
  Heroes().GetFastHookReward();
  Heroes().GetPassReward(*Heroes().NowHookMapData());
  EXPECT_EQ(Heroes().GetPassEquip(*Heroes().NowHookMapData())->EquipLevel, 3);
  EXPECT_EQ(std::tuple(Player().Coin(), Player().Diamond(), Player().Exp()), std::tuple(940, 2100, 3));
  EXPECT_THAT(Bag().Bags, SizeIs(3));
  EXPECT_EQ(Heroes().GetHookTime(), 100);
  EXPECT_EQ(raised, 1);
}

TEST_F(IdleRewardTest, TheCurrentMapStaysWithinTheTable) {
  EXPECT_THAT(Heroes().NowHookMapData()->EnemiesID, ElementsAre(6001));
  WriteSaved("NowHookMapID", 1500);
  Restart();
  const RowPtr<MapData> last = Heroes().NowHookMapData();
  EXPECT_EQ(last->NextMap(), last);
  EXPECT_EQ(last->LastMap()->MapID, 1001);
  EXPECT_THAT(Heroes().GetChapterMaps(2), ElementsAre(last));

  WriteSaved("NowHookMapID", 10);
  Restart();
  EXPECT_EQ(Heroes().NowHookMapID(), 1001);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NowHookMapID")));
}

}  // namespace
}  // namespace GameClient

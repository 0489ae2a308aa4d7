#include "client/equipment/equip_info.h"
#include "client/heroes/hero_info.h"
#include "client/util/s_utility.h"
#include "engine/time/wall_clock.h"
#include "host/video_network.h"
#include "modes/arena/pvp_module.h"
#include "modes/cards/prize_module.h"
#include "modes/maze/maze_module.h"
#include "modes/pve/pve_module.h"
#include "modes/shop/shop_module.h"
#include "modes/tasks/task_module.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DailyModesTest : public ClientTest {
 protected:
  static PrizeModule& Prize() { return *Client::Ins()->Prize; }
  static ShopModule& Shop() { return *Client::Ins()->Shop; }
  static TaskModule& Tasks() { return *Client::Ins()->Task; }

  static bool Claim(TaskInfo& task) {
    bool claimed = false;
    task.GetReward({Tasks(), [&](bool result) { claimed = result; }});
    return claimed;
  }
};

TEST_F(DailyModesTest, EachKindOfDrawTakesFromItsPoolsAndOnlyPaidOnesAreCounted) {
  struct Case {
    LotteryType type;
    size_t cards;
    PoolType last;
    int counted;
  };
  for (const Case& c : {Case{LotteryType::NomalOnce, 1, PoolType::Normal, 1},
                        {LotteryType::NomalTen, 10, PoolType::Must1, 11},
                        {LotteryType::VipTen, 10, PoolType::Must2, 21},
                        {LotteryType::BlueSoulStone, 3, PoolType::BlueSoul, 21},
                        {LotteryType::PurpleSoutStone, 3, PoolType::PurpleSoul, 21}}) {
    const size_t owned = Heroes().HeroInfos.size();
    const auto drawn = Prize().Lottery(c.type, 3);
    ASSERT_EQ(drawn.size(), c.cards);
    EXPECT_EQ(drawn.back().PoolType, c.last);
    Prize().GetShowRewards(c.type);
    EXPECT_EQ(Prize().GetLotteryReward(drawn).back()->Data->ID, drawn.back().HeroID);
    EXPECT_EQ(Heroes().HeroInfos.size(), owned + c.cards);
    EXPECT_EQ(Prize().LotteryTimes, c.counted);
  }
  EXPECT_EQ(Tasks().GetDailyTaskInfo(3001)->Progress(), 21);
  EXPECT_TRUE(Tasks().NotifyTask.IsNotify());
}

TEST_F(DailyModesTest, MidnightResetsTheShopAndTheCardCountersOnceWhetherTheGameRunsOrNot) {
  for (const bool isRunning : {true, false}) {
    SkipSeconds(0);
    Prize().RefreshCardDiamond();
    std::vector<int> boxes;
    for (int i = 0; i < 6; ++i) boxes.push_back(Prize().UseDiamondBox());
    EXPECT_THAT(boxes, ElementsAre(50, 100, 200, 400, 800, 0));
    Shop().RefreshShop();
    Shop().TodayRefreshTimes = 2;
    EXPECT_EQ(Shop().RefreshCost(), 200);
    Shop().ShopInfos[0]->Buy();
    const int offered = Shop().ShopInfos.back()->EquipInfo->ID;

    Restart();
    EXPECT_TRUE(Shop().ShopInfos[0]->SellOut);
    EXPECT_EQ(Shop().ShopInfos.back()->EquipInfo->ID, offered);

    const int piecesRolled = Equipment().EquipID();
    WallClock::Advance(kSecondsPerDay);
    if (!isRunning) Restart();
    SkipSeconds(0);
    Restart();
    SkipSeconds(0);
    EXPECT_FALSE(Shop().ShopInfos[0]->SellOut);
    EXPECT_EQ(Shop().RefreshCost(), 100);
    EXPECT_EQ(Prize().NextBoxDiamonds(), 50);
    EXPECT_EQ(Equipment().EquipID(), piecesRolled + 3) << "one roll for each slot of equipment";
  }
}

// A count that the day resets, with a way to use it up by one.
struct DailyCounter {
  const char* name;
  std::function<void()> use;
  std::function<int()> read;
};

// Every count that the day resets, each module's own. A restart makes new modules, so each is found afresh.
std::vector<DailyCounter> DailyCounters() {
  static const auto prize = [] { return Client::Ins()->Prize; };
  static const auto shop = [] { return Client::Ins()->Shop; };
  static const auto arena = [] { return Client::Ins()->PVP; };
  static const auto trials = [] { return Client::Ins()->PVE; };
  static const auto maze = [] { return Client::Ins()->Maze; };
  return {
      {"diamond boxes", [] { prize()->UseDiamondBox(); }, [] { return prize()->UseCardDiamondTimes.Get(); }},
      {"video draws", [] { prize()->UseVideoOnce(); }, [] { return prize()->UseVideoOnceTimes.Get(); }},
      {"paid restocks", [] { shop()->TodayRefreshTimes += 1; }, [] { return shop()->TodayRefreshTimes.Get(); }},
      {"arena fights", [] { arena()->TodayEnterPVPTimes += 1; }, [] { return arena()->TodayEnterPVPTimes.Get(); }},
      {"free trials", [] { trials()->PVEFinish(true); }, [] { return trials()->FreeChallengeNum; }},
      {"videos shown", [] { Host::VideoNetwork::CountShown(); }, [] { return Host::VideoNetwork::ShownToday(); }},
      {"maze floors", [] { maze()->NowFloorPass(); },
       [] {
         maze()->Refresh();  // as the maze board does when it is shown
         return maze()->Floor.Get();
       }},
  };
}

// Every count that the day resets: kept over a restart, and reset at the change of day whether the game runs through
// it or is started after it, and then kept again.
TEST_F(DailyModesTest, EveryDailyCountIsKeptOverARestartAndResetOnceAtMidnight) {
  const std::vector<DailyCounter> counters = DailyCounters();
  for (const bool isRunning : {true, false}) {
    WallClock::Advance(kSecondsPerDay);  // A fresh day.
    SkipSeconds(0);
    std::vector<int> fresh, used;
    for (const DailyCounter& counter : counters) {
      fresh.push_back(counter.read());
      counter.use();
      counter.use();
      used.push_back(counter.read());
      ASSERT_NE(used.back(), fresh.back()) << counter.name;
    }
    Restart();
    SkipSeconds(0);
    for (size_t i = 0; i < std::size(counters); ++i) EXPECT_EQ(counters[i].read(), used[i]) << counters[i].name;

    WallClock::Advance(kSecondsPerDay);
    if (!isRunning) Restart();
    SkipSeconds(0);
    for (size_t i = 0; i < std::size(counters); ++i) {
      EXPECT_EQ(counters[i].read(), fresh[i]) << counters[i].name << (isRunning ? " while running" : " after a start");
    }
    Restart();
    SkipSeconds(0);
    for (size_t i = 0; i < std::size(counters); ++i) {
      EXPECT_EQ(counters[i].read(), fresh[i]) << counters[i].name << ": the reset is kept";
      counters[i].use();
      used[i] = counters[i].read();
    }
    Restart();
    SkipSeconds(0);
    for (size_t i = 0; i < std::size(counters); ++i) {
      EXPECT_EQ(counters[i].read(), used[i]) << counters[i].name << ": reset again on the same day";
    }
  }
}

// A clock wrong for a minute gives the game a day of its own, and one set back for good takes it to an earlier one.
// Once it is right again, no module hands its day's counts back early, and each resets at the same midnight as the
// day's event, by its own saved day: none is held back after the event has come.
TEST_F(DailyModesTest, AfterAWrongClockEachModulesCountsResetWithTheDaysEvent) {
  constexpr int64_t kHour = 3600, kDay = 24 * kHour, kYear = 365 * kDay;
  struct Case {
    const char* name;
    int64_t ahead;  // the clock's error
    bool comesRight;
    int quietMidnights;  // the right clock's midnights that bring no new day, as the wrong clock saw it already
  };
  const Case cases[] = {
      {"a year ahead", kYear, true, 0},  {"two days ahead", 2 * kDay, true, 0}, {"a day ahead", kDay, true, 1},
      {"an hour ahead", kHour, true, 0}, {"a year back", -kYear, false, 0},     {"a day back", -kDay, false, 1},
  };
  // The host counts its videos by a day of its own, which its own tests hold.
  std::vector<DailyCounter> counters = DailyCounters();
  std::erase_if(counters, [](const DailyCounter& counter) { return counter.name == std::string_view("videos shown"); });
  const auto readAll = [&counters] {
    std::vector<int> values;
    for (const DailyCounter& counter : counters) values.push_back(counter.read());
    return values;
  };
  const auto useAll = [&counters] {
    for (const DailyCounter& counter : counters) counter.use();
    for (const DailyCounter& counter : counters) counter.use();
  };
  const auto toNextMidnight = [this] {
    SkipSeconds(static_cast<double>(SUtility::Stamp_Today_23_59_59() + 2 - SUtility::Stamp_NowDateTime()));
    RunSeconds(2);
  };
  // The day's event, heard afresh after each start.
  int days = 0;
  std::optional<Tracked> listener;
  const auto listen = [&] {
    listener.emplace();
    PlayerModule::EventOnTomorrow.Register(&*listener, [&days] { ++days; });
  };
  listen();
  std::vector<std::pair<Case, bool>> runs;
  for (const Case& test : cases) {
    for (const bool isRestarted : {false, true}) runs.emplace_back(test, isRestarted);
  }
  for (const auto& [test, isRestarted] : runs) {
    SCOPED_TRACE(fmt::format("{}{}", test.name, isRestarted ? ", then a restart" : ""));
    // Noon of a fresh day, its counts used.
    toNextMidnight();
    SkipSeconds(12 * kHour);
    const std::vector<int> fresh = readAll();
    useAll();

    SkipSeconds(static_cast<double>(test.ahead));
    RunSeconds(2);
    readAll();  // what the pages show under the wrong clock
    useAll();
    if (test.comesRight) {
      SkipSeconds(static_cast<double>(-test.ahead));
      RunSeconds(2);
      for (size_t i = 0; i < counters.size(); ++i) {
        EXPECT_NE(counters[i].read(), fresh[i]) << counters[i].name << " came back with the right clock";
      }
    }
    if (isRestarted) {
      Restart();
      listen();
      SkipSeconds(0);
      EXPECT_NE(readAll(), fresh) << "over a restart";
    }

    for (int midnight = 0; midnight <= test.quietMidnights; ++midnight) {
      days = 0;
      toNextMidnight();
      const bool isNewDay = midnight == test.quietMidnights;
      EXPECT_EQ(days, isNewDay ? 1 : 0) << "the day's event at midnight " << midnight + 1;
      for (size_t i = 0; i < counters.size(); ++i) {
        if (isNewDay) {
          EXPECT_EQ(counters[i].read(), fresh[i]) << counters[i].name << " at midnight " << midnight + 1;
        } else {
          EXPECT_NE(counters[i].read(), fresh[i]) << counters[i].name << " at midnight " << midnight + 1;
        }
      }
    }
  }
}

// The day's limits at their edge and one past it: five diamond boxes and five video draws, and restocks that cost by
// pairs.
TEST_F(DailyModesTest, TheDaysCountsStopAtTheirLimitAndRestocksRiseByPairs) {
  for (int use = 1; use <= PrizeModule::TodayUseCardDiamondLimit; ++use) EXPECT_GT(Prize().UseDiamondBox(), 0) << use;
  EXPECT_FALSE(Prize().CanUseCardDiamond());
  EXPECT_EQ(Prize().UseDiamondBox(), 0);
  EXPECT_EQ(Prize().UseCardDiamondTimes.Get(), PrizeModule::TodayUseCardDiamondLimit);
  for (int draw = 1; draw <= PrizeModule::TodayUseVideoOnceLimit; ++draw) EXPECT_TRUE(Prize().UseVideoOnce()) << draw;
  EXPECT_FALSE(Prize().UseVideoOnce());

  const std::pair<int, int> prices[] = {{0, 100}, {1, 100}, {2, 200}, {3, 200}, {4, 300}};
  for (const auto& [times, price] : prices) {
    Shop().TodayRefreshTimes = times;
    EXPECT_EQ(Shop().RefreshCost(), price) << times;
  }
}

TEST_F(DailyModesTest, ASlotDeliversOnceAndADamagedOneIsRolledAfresh) {
  Shop().RefreshShop();
  EXPECT_TRUE(Shop().ShopInfos[0]->Buy());
  EXPECT_FALSE(Shop().ShopInfos[0]->Buy());
  EXPECT_EQ(Bag().FindItemByID(401)->Amount, 60);
  EXPECT_TRUE(Shop().ShopInfos[7]->Buy());
  EXPECT_TRUE(Equipment().GetEquipByID(Shop().ShopInfos[7]->EquipInfo->ID));

  PlayerPrefsAES::SetString("ShopInfo_9", R"({"ID":9,"SellOut":true,"Equip":{}})");
  Restart();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ShopInfo_9")));
  EXPECT_TRUE(Shop().ShopInfos[0]->SellOut);
  EXPECT_TRUE(!Shop().ShopInfos[8]->SellOut && Shop().ShopInfos[8]->EquipInfo);
}

TEST_F(DailyModesTest, AChainShowsOneTaskAtATimeAndClaimableTasksComeFirst) {
  EXPECT_FALSE(Claim(*Tasks().GetNowTaskInfo()));
  Heroes().GetFastHookReward();
  EXPECT_EQ(Tasks().GetShowTaskInfos().front()->TaskID(), 2001);
  EXPECT_TRUE(Claim(*Tasks().GetDailyTaskInfo(2001)));
  EXPECT_FALSE(Claim(*Tasks().GetDailyTaskInfo(2001)));
  EXPECT_FALSE(Tasks().NotifyTask.IsNotify());

  Heroes().SetNowHookMapID(1002);
  GameModule::PassMainLevel.Trigger();
  EXPECT_TRUE(Tasks().NotifyTask.IsNotify());
  EXPECT_TRUE(Claim(*Tasks().GetMainTaskInfo(1144)));

  SkipSeconds(kSecondsPerDay);
  Restart();
  std::vector<int> shown;
  for (const auto& task : Tasks().GetShowTaskInfos()) shown.push_back(task->TaskID());
  EXPECT_THAT(shown, ElementsAre(1145, 2002, 3001, 4001));
  EXPECT_EQ(Tasks().GetDailyTaskInfo(2002)->Progress(), 1);
}

// The last map is the goal of the last main task and super box; it counts once its boss has fallen.
TEST_F(DailyModesTest, TheLastStageCountsForTasksOnceTheRoadIsDone) {
  Heroes().SetNowHookMapID(Heroes().MaxMapID);
  const TaskInfo& lastTask = *Tasks().MainTaskInfos.back();
  const TaskInfo& lastBox = *Tasks().SuperBoxTaskInfos.back();
  EXPECT_EQ(std::tuple(lastTask.Data->Goal, lastBox.Data->Goal), std::tuple(Heroes().MaxMapID, Heroes().MaxMapID));
  EXPECT_FALSE(lastTask.IsCompleted() || lastBox.IsCompleted());
  EXPECT_TRUE(Heroes().PassNowHookMap());
  EXPECT_TRUE(lastTask.IsCompleted() && lastBox.IsCompleted());
  EXPECT_FALSE(Heroes().PassNowHookMap());
  Restart();
  EXPECT_TRUE(Tasks().MainTaskInfos.back()->IsCompleted());
}

TEST_F(DailyModesTest, ASuperBoxIsForcedOnlyOnceAndOnlyWhenPaidFor) {
  SuperBoxTaskInfo& box = *Tasks().GetShowSuperShowInfo();
  Player().SetDiamond(499);
  EXPECT_FALSE(box.ForceComplete());
  Player().SetDiamond(1000);
  EXPECT_TRUE(box.ForceComplete());
  EXPECT_FALSE(box.ForceComplete());
  EXPECT_EQ(Player().Diamond(), 500);
  Restart();
  EXPECT_EQ(Tasks().GetSuperTaskCompletedCount(), 1);
  EXPECT_TRUE(Prize().NotifyPrize.IsNotify());
}

}  // namespace
}  // namespace GameClient

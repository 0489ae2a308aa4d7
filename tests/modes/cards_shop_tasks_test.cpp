#include "client/equipment/equip_info.h"
#include "client/heroes/hero_info.h"
#include "engine/time/wall_clock.h"
#include "host/video_network.h"
#include "modes/arena/pvp_module.h"
#include "modes/cards/prize_module.h"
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

// Every count that the day resets: kept over a restart, and reset at the change of day whether the game runs through
// it or is started after it, and then kept again.
TEST_F(DailyModesTest, EveryDailyCountIsKeptOverARestartAndResetOnceAtMidnight) {
  struct Counter {
    const char* name;
    std::function<void()> use;
    std::function<int()> read;
  };
  // A restart makes new modules.
  static const auto arena = [] { return Client::Ins()->PVP; };
  static const auto trials = [] { return Client::Ins()->PVE; };
  const Counter counters[] = {
      {"diamond boxes", [] { Prize().UseDiamondBox(); }, [] { return Prize().UseCardDiamondTimes.Get(); }},
      {"video draws", [] { Prize().UseVideoOnce(); }, [] { return Prize().UseVideoOnceTimes.Get(); }},
      {"paid restocks", [] { Shop().TodayRefreshTimes += 1; }, [] { return Shop().TodayRefreshTimes.Get(); }},
      {"arena fights", [] { arena()->TodayEnterPVPTimes += 1; }, [] { return arena()->TodayEnterPVPTimes.Get(); }},
      {"free trials", [] { trials()->PVEFinish(true); }, [] { return trials()->FreeChallengeNum; }},
      {"videos shown", [] { Host::VideoNetwork::CountShown(); }, [] { return Host::VideoNetwork::ShownToday(); }},
  };
  for (const bool isRunning : {true, false}) {
    WallClock::Advance(kSecondsPerDay);  // A fresh day.
    SkipSeconds(0);
    std::vector<int> fresh, used;
    for (const Counter& counter : counters) {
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

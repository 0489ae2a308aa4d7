/*
 * Checks the shipped tables of prizes, shop rows and tasks through the modules of a started
 * client. The tests compare rows with each other and with the hero and map tables, so a new row
 * can fail here because of an entry elsewhere.
 */
#include "modes/cards/prize_module.h"
#include "modes/shop/shop_module.h"
#include "modes/tasks/task_module.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

using DailyContent = ClientTest;

TEST_F(DailyContent, EveryPoolGivesHeroesAndEveryHeroCanBeDrawn) {
  std::set<int> drawable;
  for (const PoolType pool :
       {PoolType::Normal, PoolType::Must1, PoolType::Must2, PoolType::BlueSoul, PoolType::PurpleSoul}) {
    for (const PrizeData& row : Client::Ins()->Prize->PoolDatas.at(pool)) {
      // A row with no chance would still put its hero into the set below, though nobody could ever
      // draw it.
      EXPECT_GT(row.Probability, 0) << row.ID;
      drawable.insert(row.HeroID);
    }
  }
  std::set<int> heroes;
  for (const auto& [id, hero] : Heroes().BookHeroInfos) heroes.insert(id);
  // Equality works both ways: a hero in no pool fails, and so does a pool row whose hero is not in
  // the book.
  EXPECT_EQ(drawable, heroes);
}

TEST_F(DailyContent, EveryShopRowCanBePaidForAndDelivered) {
  EXPECT_EQ(Client::Ins()->Shop->ShopDatas.size(), 9u) << "the shop page has a cell for each";
  for (const auto& slot : Client::Ins()->Shop->ShopInfos) {
    EXPECT_NE(slot->ShopData->CurrencyType, ShopCurrencyType::AD);
    EXPECT_GT(slot->Price(), 0);
    EXPECT_TRUE(slot->Buy());
  }
}

// Loading has refused a repeated ID already, whatever the kinds.
TEST_F(DailyContent, EveryTaskHasItsParentItsGoalAndAFittingReward) {
  const Rows<TaskData>& tasks = Client::Ins()->Task->TaskDatas;
  for (const RowPtr<TaskData>& task : tasks) {
    SCOPED_TRACE(task->ID);
    // A parent has a lower ID and the same type, so following parents always ends and never leaves
    // the chain.
    EXPECT_TRUE(task->ParentID == TaskData::kNoParent ||
                (task->ParentID < task->ID && tasks[task->ParentID]->Type == task->Type));
    EXPECT_TRUE(task->Goal > 0 && task->Reward > 0);
    // For these two types the goal is a map ID rather than a count, so it has to exist in the map
    // table.
    if (task->Type == TaskType::Main || task->Type == TaskType::SuperRewardBox) {
      // The last map counts once the road is done.
      EXPECT_TRUE(Heroes().MapDatas.Contains(task->Goal) && task->Goal <= Heroes().MaxMapID);
    }
    EXPECT_TRUE(task->Type != TaskType::SuperRewardBox || task->Reward <= 3);
  }
  // A new player starts at task 1144, whose goal is the first map, 1001.
  EXPECT_EQ(Client::Ins()->Task->GetNowTaskInfo()->TaskID(), 1144);
  EXPECT_EQ(tasks[1144]->Goal, 1001);
}

// A task's noun agrees with its goal, in every chain that counts something.
TEST_F(DailyContent, ATaskReadsAsItsGoalIsCounted) {
  const TaskModule& tasks = *Client::Ins()->Task;
  // A goal of 1 takes the singular and 5 the plural, from the same chain.
  for (const auto& [id, text] : {std::pair{2001, "Fight 1 quick battle"},
                                 {2002, "Fight 5 quick battles"},
                                 {3001, "Summon 10 heroes"},
                                 {4001, "Own 4 heroes with no duplicates"}}) {
    EXPECT_EQ(tasks.GetDailyTaskInfo(id)->Description(), text);
  }
}

}  // namespace
}  // namespace GameClient

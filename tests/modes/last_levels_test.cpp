// The end of each road: what the last floor of the maze and the last level of each chapter of the trials pay, and
// where they lead.
#include "client/bag/bag_module.h"
#include "modes/maze/maze_cells.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"
#include "modes/pve/pve_module.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

class LastLevelsTest : public ClientTest {
 protected:
  static MazeModule& Maze() { return *Client::Ins()->Maze; }
  static PVEModule& Trials() { return *Client::Ins()->PVE; }

  // Everything that a reward can pay into.
  static int64_t Wealth() {
    int64_t wealth = int64_t{Player().Coin()} + Player().Diamond() + Player().Exp();
    for (const BagItemPtr& item : Bag().Bags) wealth += item->Amount;
    return wealth;
  }

  // The floor's boss has fallen; the player opens its end.
  static void PassFloor() {
    MazeInfo& floor = *Maze().NowMazeInfo;
    for (const auto& cell : floor.MazeMapInfos) {
      if (cell->Type == MazeType::Boss) cell->IsPass = true;
    }
    floor.EndMazeMapInfo->OnEnter();
  }
};

TEST_F(LastLevelsTest, EachFloorsEndPaysOnceAndTheLastKeepsTheMazeOnItUntilTomorrow) {
  for (int floor = 1; floor <= 3; ++floor) {
    ASSERT_EQ(Maze().Floor.Get(), floor);
    const int mapSet = Maze().MapID;
    const int64_t before = Wealth();
    PassFloor();
    const int64_t paid = Wealth() - before;
    EXPECT_GT(paid, 0) << "floor " << floor;
    PassFloor();
    EXPECT_EQ(Wealth() - before, paid) << "floor " << floor << ": its end pays once";

    Maze().NowMazeInfo->EndMazeMapInfo->OnExit();  // The reward dialog closes.
    EXPECT_EQ(Maze().Floor.Get(), std::min(floor + 1, 3));
    EXPECT_EQ(Maze().AllPass.Get(), floor == 3);
    EXPECT_EQ(Maze().MapID.Get(), floor == 3 ? mapSet : mapSet + 1) << "floor " << floor;
  }
  // The third floor stays on the board, its end passed, however often it is closed or the game restarted.
  Maze().NowMazeInfo->EndMazeMapInfo->OnExit();
  Restart();
  EXPECT_EQ(Maze().Floor.Get(), 3);
  EXPECT_TRUE(Maze().AllPass.Get());
  EXPECT_TRUE(Maze().NowMazeInfo->EndMazeMapInfo->IsPass.Get());
  const int64_t before = Wealth();
  PassFloor();
  EXPECT_EQ(Wealth(), before);
}

// The last level of a chapter leads to the first of the next; the last of all keeps the player there with a fresh
// boss. Each win deals the cards once, and a card pays once.
TEST_F(LastLevelsTest, TheLastLevelOfEachChapterLeadsToTheNextAndTheLastOfAllStays) {
  std::vector<int> lastLevels;
  for (const auto& level : Trials().PVEMapDatas) {
    if (level->IsLastLevel()) lastLevels.push_back(level->LevelID);
  }
  ASSERT_EQ(std::ssize(lastLevels), Trials().MaxChapters);
  for (const int last : lastLevels) {
    const PVEMapData& level = *Trials().PVEMapDatas[last];
    const bool isFinal = last == lastLevels.back();
    Trials().NowPveMapData = Trials().PVEMapDatas[last];
    Trials().ResidualBossHP = 0.5f;
    Trials().PVEFinish(true);

    const PVEMapData& next = *Trials().NowPveMapData;
    const int nextID = next.LevelID;
    EXPECT_EQ(nextID, isFinal ? last : last + 1) << last;
    EXPECT_EQ(next.Chapters, isFinal ? level.Chapters : level.Chapters + 1) << last;
    EXPECT_EQ(next.LevelIndex, isFinal ? level.LevelIndex : 1) << last;
    EXPECT_EQ(Trials().ResidualBossHP, 1);
    ASSERT_EQ(Trials().ListPveRewards.size(), size_t{PVEModule::REWARD_NUM});
    EXPECT_FALSE(Trials().IsFlipped());

    const int64_t before = Wealth();
    const size_t pieces = Bag().GetEquipsInBag().size();
    Trials().ListPveRewards.front().GetReward();
    const int64_t paid = Wealth() - before;
    const size_t piecesPaid = Bag().GetEquipsInBag().size() - pieces;
    EXPECT_TRUE(paid > 0 || piecesPaid == 1) << last << ": a card pays coins, diamonds or a piece";
    Trials().ListPveRewards.front().GetReward();
    EXPECT_EQ(Wealth() - before, paid) << last;
    EXPECT_EQ(Bag().GetEquipsInBag().size() - pieces, piecesPaid) << last;

    Restart();
    EXPECT_EQ(Trials().NowPveMapData->LevelID, nextID) << last;
  }
}

}  // namespace
}  // namespace GameClient

/*
 * Builds each maze floor from its table row and walks it as a player could, to prove that no
 * layout is a dead end. The other tests look for gaps in the tables: enemy levels without
 * parameters or rewards, and kinds of treasure or event that no row provides.
 */
#include <set>

#include "modes/maze/battle_maze_map_info.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

using MazeContent = ClientTest;

MazeModule& Maze() { return *Client::Ins()->Maze; }

// Passes every cell that can be reached, short of the boss and the End.
void Explore(const MazeInfo& floor) {
  // Passing a cell can open one earlier in the list, so the sweeps repeat until one passes
  // nothing. This ends only if CanEnter is false for a cell already passed.
  for (bool found = true; std::exchange(found, false);) {
    for (const auto& cell : floor.MazeMapInfos) {
      // Shops are barred too, so a floor must be clearable without visiting one.
      const bool isBarred = cell->Type == MazeType::Shop || cell->Type == MazeType::Boss || cell->Type == MazeType::End;
      if (isBarred || !cell->CanEnter()) continue;
      cell->IsPass = true;
      found = true;
    }
  }
}

TEST_F(MazeContent, EveryFloorCanBeCleared) {
  EXPECT_GE(Maze().MaxMapID, 4);
  // Map numbers count from 0 and floor IDs from 1, so with a MaxMapID of 4 there are five maps'
  // worth of floors.
  for (int id = 1; id <= (Maze().MaxMapID + 1) * MazeModule::kFloorCount; ++id) {
    SCOPED_TRACE(id);
    const auto& map = Maze().MazeMapDatas[id];
    ASSERT_EQ(map->Maps.size(), 25u);
    EXPECT_EQ(std::ranges::count(map->Maps, MazeType::Boss), 1);
    EXPECT_FALSE(map->Rewards.empty());
    MazeInfo floor(map->Floor, map);
    Explore(floor);
    EXPECT_TRUE(floor.CanEnterEnd());
    for (const auto& cell : floor.MazeMapInfos) {
      if (cell->Type != MazeType::End) {
        EXPECT_TRUE(cell->CheckShow()) << "no way leads to " << cell->PosIndex;
      }
      if (const auto* fight = dynamic_cast<const BattleMazeMapInfo*>(cell.get())) {
        EXPECT_GT(fight->EnemyTeam.Count(), 0);
      }
    }
    floor.ClearData();
  }
}

TEST_F(MazeContent, EveryEnemyLevelIsCoveredOnEveryFloor) {
  using enum MazeBattleParamType;
  // Both ends are included; a single missing level or floor in the lookups stops the test and
  // names the level.
  for (int level = MazeInfo::kMinEnemyLevel; level <= HeroInfo::MAX_LEVEL; ++level) {
    ASSERT_TRUE(Maze().GetMazeTravelData(level)) << level;
    for (int floor = 1; floor <= MazeModule::kFloorCount; ++floor) {
      ASSERT_TRUE(Maze().GetMazeRewardData(level, floor)) << level;
      for (const auto type : {Normal, Pro, Boss})
        ASSERT_TRUE(Maze().GetMazeBattleParamData(type, level, floor)) << level;
    }
  }
}

TEST_F(MazeContent, EveryKindOfTreasureAndEventExists) {
  std::set<MazeTreasureType> treasures;
  for (const auto& row : Maze().MazeTreasureDatas) treasures.insert(row->Type);
  EXPECT_EQ(treasures.size(), 3u);
  std::set<MazeRandomEventType> events;
  for (const auto& row : Maze().MazeRandomEventDatas) {
    events.insert(row->Type);
    // Comparing the two conditions checks both directions: a reward event must list rewards, and
    // another kind must list none.
    EXPECT_EQ(row->Rewards.empty(), row->Type != MazeRandomEventType::Reward) << row->ID;
  }
  EXPECT_EQ(events.size(), 3u);
}

}  // namespace
}  // namespace GameClient

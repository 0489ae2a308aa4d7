// One floor of the maze: the start at position 0, eight rows of three cells, and the End.
#pragma once

#include <memory>
#include <vector>

#include "framework/save_store/saved.h"
#include "modes/maze/maze_data.h"

namespace GameClient {

class BaseMazeMapInfo;
class EndMazeMapInfo;

class MazeInfo {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kRows = 8;
  static constexpr int kMinEnemyLevel = 15;
  // The battles to win before the boss will fight.
  static constexpr int PassBattleCount = 7;

  // Sets the enemies' level from the player's heroes. The cells find their marks in the save.
  MazeInfo(int floor, RowPtr<MazeMapData> mazeMapData);
  MazeInfo(const MazeInfo&) = delete;
  ~MazeInfo();

  // Battles won, not counting the boss.
  int PassCount() const;
  // Whether the boss will fight.
  bool CanEnterEnd() const { return PassCount() >= PassBattleCount; }
  // Whether the End is open.
  bool CanPass() const;

  RowPtr<MazeBattleData> GetMazeBattleData(int pos) const { return MapData->GetMazeBattleData(pos); }
  RowPtr<MazeBattleParamData> GetMazeBattleParamData(MazeBattleParamType type) const;

  // Every floor saves under the same keys, so this comes before the next one is built.
  void ClearData();

  const int Floor;
  const RowPtr<MazeMapData> MapData;
  Saved<int> InitTeamMaxLevel{"InitTeamMaxLevel"};             // The enemies' level.
  std::vector<std::unique_ptr<BaseMazeMapInfo>> MazeMapInfos;  // By position.
  GameClient::EndMazeMapInfo* EndMazeMapInfo = nullptr;        // The last of them.

 private:
  BaseMazeMapInfo& AddCell(MazeType type);
  int CountPassed(MazeType type) const;
};

struct MazeFactory {
  // Throws for a kind that there is not.
  static std::unique_ptr<BaseMazeMapInfo> CreateFactory(MazeInfo& mazeInfo, int pos, MazeType mazeType);
};

}  // namespace GameClient

// The daily maze: its day, its floor, its line-up, the treasures found today, and the wounds that heroes carry from one
// fight to the next.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/base_module.h"
#include "client/heroes/battle_team.h"
#include "framework/save_store/saved.h"
#include "modes/maze/maze_data.h"

namespace GameClient {

class BattleMazeMapInfo;
class MazeInfo;

class MazeModule : public RecordlessModule {
 public:
  static constexpr int kFloorCount = 3;
  // A carried health is one of these two, or else a share of the hero's maximum.
  static constexpr float kUntouched = -1;
  static constexpr float kFallen = 0;

  MazeModule();
  ~MazeModule() override;

  void InitJsonLiteDB(const JsonLiteDB& db) override;
  void Ready() override;

  // Seconds until the end of today.
  int64_t LeftTime() const;
  // True when the maze's day has ended.
  bool CheckRefresh() const;
  // Begins a new day, if one is due.
  void Refresh();
  void NowFloorPass();
  // From the end of a fight, back to the maze board and the idle battle.
  void BackToNormal();
  // The mean level of the six best heroes; a missing one counts as 0.
  int TeamMaxLevel() const;
  void SaveMyTeam() const;

  void SetHeroHP(float hp, int heroInfoID);
  float GetHeroHpRate(int heroInfoID) const;
  // From 0 to 1: an untouched hero is at full health.
  float HealthOf(const HeroInfo& hero) const;
  void ClearHeroHp();

  // These give null when no row fits; the first throws for a level that has no rows at all.
  RowPtr<MazeBattleParamData> GetMazeBattleParamData(MazeBattleParamType type, int level, int floor) const;
  RowPtr<MazeRewardData> GetMazeRewardData(int level, int floor) const;
  RowPtr<MazeTravelData> GetMazeTravelData(int level) const;
  RowPtr<MazeTreasureData> GetMazeTreasureById(int id) const;
  RowPtr<MazeRandomEventData> GetMazeRandomEventData() const;

  // One weighted draw; the table's last row when those grades have no weight.
  RowPtr<MazeTreasureData> GetMazeTreasureData(int minGrade, int maxGrade) const;
  // `count` draws that the player may take, or none when no such draw can come up.
  MazeTreasures GetMazeTreasures(int count, int minGrade, int maxGrade) const;
  bool HasUniqueTreasure() const;
  bool HasTreasure(MazeTreasureType type) const;
  void AddMyTreasure(RowPtr<MazeTreasureData> treasure);
  void SaveMyTreasures() const;
  void ClearMyTreasures();

  Saved<int> Floor{"Maze.Floor", 1};
  Saved<int> MapID{"Maze.MapID"};  // The map set, which moves on with every floor.
  Saved<bool> AllPass{"Maze.AllPass"};
  Saved<int64_t> LastTime{"Maze.LastTime"};  // The local stamp of the last second of the maze's day.

  BattleTeam MyTeam;
  BattleTeam EnemyTeam;
  // Its cells go with it when it is replaced, so that one kept in a Handle can never mark or pay on a later floor.
  std::unique_ptr<MazeInfo> NowMazeInfo;
  Handle<BattleMazeMapInfo> NowBattleMazeMapInfo;
  MazeTreasures MyMazeTreasureDatas;

  using ParamsByLevel = std::map<int, std::vector<RowPtr<MazeBattleParamData>>>;
  Rows<MazeMapData> MazeMapDatas;
  Rows<MazeBattleData> MazeBattleDatas;
  ParamsByLevel MazeNormalBattleParamDatas, MazeProBattleParamDatas, MazeBossBattleParamDatas;
  std::vector<RowPtr<MazeRewardData>> MazeRewardDatas;
  std::vector<RowPtr<MazeRandomEventData>> MazeRandomEventDatas;
  std::vector<RowPtr<MazeTravelData>> MazeTravelDatas;
  MazeTreasures MazeTreasureDatas;
  int MaxMapID = 0;

 private:
  // Checked once a second, as often as the day's own mark.
  static constexpr float kClockCheckSeconds = 1;
  void MendWrongClock();
  void BuildFloor();
  void LoadMyTreasures();
  // The rows that a draw from these grades can give.
  MazeTreasures DrawableTreasures(int minGrade, int maxGrade) const;
  void OnHeroRemoved(const HeroPtr& hero);
};

}  // namespace GameClient

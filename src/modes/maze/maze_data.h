// The rows of the maze's seven tables.
#pragma once

#include <string>
#include <vector>

#include "client/bag/item_data.h"
#include "client/equipment/equip_data.h"
#include "client/heroes/attr.h"

namespace GameClient {

// The number also names the cell's picture, "Maze/Icon<n>".
enum class MazeType { Empty, Boss, BattleNormal, BattlePro, Spa, Reward, Shop, BusinessMan, RandomEvent, End };
enum class MazeBattleParamType { Normal, Pro, Boss };
enum class MazeRandomEventType { Reward, DeadOne, Hp };
// All but Buff are unique: once the player owns one of them, none is offered again that day.
enum class MazeTreasureType { Buff, Invincible, RandomWin };

// An enemy line-up.
struct MazeBattleData {
  static constexpr int MaxEnemyCount = 6;

  explicit MazeBattleData(const TableReader& row);

  int ID;
  std::vector<int> EnemyIDs;
};

// A floor. Floor f of map set m is the row 3m + f.
struct MazeMapData {
  explicit MazeMapData(const TableReader& row);

  // Null, with an error logged, when MapParams does not reach that far.
  RowPtr<MazeBattleData> GetMazeBattleData(int pos) const;

  int ID;
  int Floor;
  std::vector<MazeType> Maps;          // By position.
  std::vector<std::string> MapParams;  // By position; for a battle, the ID of its line-up.
  std::vector<ItemAmount> Rewards;     // Paid at the End.
};

// How strong one kind of battle is at one level on one floor, and what it pays.
struct MazeBattleParamData {
  explicit MazeBattleParamData(const TableReader& row);

  MazeBattleParamType Type;
  int Level;
  int Floor;
  float AttackParam;
  float ArmorParam;
  float HPParam;
  std::vector<ItemAmount> Rewards;
  std::vector<EquipParam> EquipParams;
};

struct MazeRewardData {
  explicit MazeRewardData(const TableReader& row);

  int Level;
  int Floor;
  std::string Desc;
  std::vector<ItemAmount> NormalRewards;
  std::vector<ItemAmount> SuperRewards;
};

struct MazeRandomEventData {
  explicit MazeRandomEventData(const TableReader& row);

  int ID;
  MazeRandomEventType Type;
  std::string Title;
  std::string Desc;
  std::vector<ItemAmount> Rewards;
};

// The merchant's goods for a band of levels, both ends included.
struct MazeTravelData {
  explicit MazeTravelData(const TableReader& row);

  int MinLevel;
  int MaxLevel;
  std::vector<ShopItemAmount> ShopItemAmounts;
};

struct MazeTreasureData {
  explicit MazeTreasureData(const TableReader& row);

  bool IsUnique() const { return Type != MazeTreasureType::Buff; }

  int ID;
  MazeTreasureType Type;
  std::string Name;
  int Icon;
  int Grade;
  std::string Desc;
  std::string BuffDesc;
  int Probability;  // A weight.
  GameClient::AttrPercent AttrPercent;
};

using MazeTreasures = std::vector<RowPtr<MazeTreasureData>>;

}  // namespace GameClient

// One map of the campaign: its enemies and what it pays.
#pragma once

#include <string>
#include <vector>

#include "client/rows.h"

namespace GameClient {

struct MapData {
  static constexpr int MaxEnemyCount = 6;
  static constexpr int FastHookPieces = 2;

  explicit MapData(const TableReader& row);

  const std::string& Title() const { return MapFlag; }
  // The neighbours in the campaign; at either end, this map itself.
  RowPtr<MapData> NextMap() const;
  RowPtr<MapData> LastMap() const;
  // The coins of a fast idle reward.
  int FastHookCoin() const;

  int MapID;
  std::string Desc;
  int Chapters;
  int MapIndex;  // within the chapter, from 1; also chooses the land
  std::string MapFlag;
  int MapLevel;  // of the pieces that drop here
  std::vector<int> EnemiesID;
  int EnemyLevel;
  // How much stronger the enemies are in the boss fight.
  float AttackParam;
  float ArmorParam;
  float HPParam;
  // For the first win.
  int DropCoin;
  int DropDiamond;
  int DropExp;
  // For each idle minute.
  int HookCoin;
  int HookExp;
};

}  // namespace GameClient

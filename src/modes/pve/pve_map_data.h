// One level of the boss challenges. Levels are numbered consecutively, and grouped in chapters.
#pragma once

#include "client/rows.h"

namespace GameClient {

struct PVEMapData {
  static constexpr int kFirstLevelID = 1001;

  explicit PVEMapData(const TableReader& row);

  // At either end of the table, the level itself.
  RowPtr<PVEMapData> NextLevel() const;
  RowPtr<PVEMapData> PrevLevel() const;
  // The nearest level of the neighbouring chapter, or null.
  RowPtr<PVEMapData> NextChapter() const;
  RowPtr<PVEMapData> PrevChapter() const;
  bool IsLastLevel() const { return LevelIndex == LevelCount; }

  int LevelID;
  int MapID;  // numbers the chapter's pictures and name
  int Chapters;
  int LevelIndex;  // within the chapter, from 1
  int LevelCount;
  int BossID;
  int BossLevel;
  float AttackParam;
  float ArmorParam;  // physical armour only
  float HPParam;
};

}  // namespace GameClient

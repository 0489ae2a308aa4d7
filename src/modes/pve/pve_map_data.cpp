/*
 * Reads a level's row and finds its neighbours by stepping through level IDs in the module's
 * table. The steps work only while the IDs have no gaps.
 */
#include "modes/pve/pve_map_data.h"

#include "client/client.h"
#include "framework/json/json.h"
#include "modes/pve/pve_module.h"

namespace GameClient {
namespace {

const Rows<PVEMapData>& Levels() { return Client::Ins()->PVE->PVEMapDatas; }

RowPtr<PVEMapData> NeighbourLevel(const PVEMapData& from, int step) {
  // A step off the table becomes 0: from 1001, a step of -1 finds no 1000 and gives 1001 again.
  return Levels()[from.LevelID + (Levels().Contains(from.LevelID + step) ? step : 0)];
}

// Walks until the chapter changes or the IDs run out. From chapter 2, forward gives the first
// level of chapter 3, and backward the last level of chapter 1.
RowPtr<PVEMapData> NeighbourChapter(const PVEMapData& from, int step) {
  RowPtr<PVEMapData> level = Levels()[from.LevelID];
  while (level && level->Chapters == from.Chapters) level = Levels().Find(level->LevelID + step);
  return level;
}

}  // namespace

PVEMapData::PVEMapData(const TableReader& row)
    : LevelID(row["LevelID"].AsInt()),
      MapID(row["MapID"].AsInt()),
      Chapters(row["Chapters"].AsInt()),
      LevelIndex(row["MapIndex"].AsInt()),
      LevelCount(row["MapCount"].AsInt()),
      BossID(row["BossID"].AsInt()),
      BossLevel(row["BossLevel"].AsInt()),
      AttackParam(row["AttackParam"].AsFloat()),
      ArmorParam(row["ArmorParam"].AsFloat()),
      HPParam(row["HPParam"].AsFloat()) {}

RowPtr<PVEMapData> PVEMapData::NextLevel() const { return NeighbourLevel(*this, 1); }
RowPtr<PVEMapData> PVEMapData::PrevLevel() const { return NeighbourLevel(*this, -1); }
RowPtr<PVEMapData> PVEMapData::NextChapter() const { return NeighbourChapter(*this, 1); }
RowPtr<PVEMapData> PVEMapData::PrevChapter() const { return NeighbourChapter(*this, -1); }

}  // namespace GameClient

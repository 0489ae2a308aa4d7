/*
 * Turns one table row into a map record and finds the maps next to it. The constructor reads the
 * cells once; the step to a neighbour goes through the table of maps that the game module holds,
 * so that table must be loaded before anyone asks.
 */
#include "client/maps/map_data.h"

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/util/saturate.h"
#include "framework/json/json.h"

namespace GameClient {
namespace {

std::vector<int> ReadEnemies(const TableReader& row) {
  std::vector<int> enemies;
  for (int i = 0; i < MapData::MaxEnemyCount; ++i) {
    // An absent or zero cell is skipped, so the list closes up: ids 7, 0, 9 give {7, 9}, and
    // positions needn't match the column numbers.
    if (const int id = row[fmt::format("Enemy{}", i)].OptInt()) enemies.push_back(id);
  }
  return enemies;
}

RowPtr<MapData> Neighbour(int mapID, int step) {
  const Rows<MapData>& maps = Client::Ins()->Game->MapDatas;
  // Steps by id, not by table position, so a gap in the ids ends the walk just as the last map
  // does.
  return maps[maps.Contains(mapID + step) ? mapID + step : mapID];
}

}  // namespace

MapData::MapData(const TableReader& row)
    : MapID(row["MapID"].AsInt()),
      Desc(row["Desc"].AsString()),
      Chapters(row["Chapters"].AsInt()),
      MapIndex(row["MapIndex"].AsInt()),
      MapFlag(row["MapFlag"].AsString()),
      MapLevel(row["MapLevel"].AsInt()),
      EnemiesID(ReadEnemies(row)),
      EnemyLevel(row["EnemyLevel"].AsInt()),
      AttackParam(row["AttackParam"].AsFloat()),
      ArmorParam(row["ArmorParam"].AsFloat()),
      HPParam(row["HPParam"].AsFloat()),
      DropCoin(row["DropCoin"].AsInt()),
      DropDiamond(row["DropDiamond"].AsInt()),
      DropExp(row["DropExp"].AsInt()),
      HookCoin(row["HookCoin"].AsInt()),
      HookExp(row["HookExp"].AsInt()) {}

RowPtr<MapData> MapData::NextMap() const { return Neighbour(MapID, 1); }

RowPtr<MapData> MapData::LastMap() const { return Neighbour(MapID, -1); }

int MapData::FastHookCoin() const {
  constexpr int kMinutes = 120;
  return SaturatedProduct(HookCoin, kMinutes);
}

}  // namespace GameClient

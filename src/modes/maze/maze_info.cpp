/*
 * Turns one row of the map table into live cells and answers questions about the floor by counting
 * those marked as passed. The constructor fixes the enemies' level first, then builds the cells in
 * table order through MazeFactory, each of them tied to this floor and its position. No running
 * totals are kept, so the counts cannot drift from the marks.
 */
#include "modes/maze/maze_info.h"

#include <algorithm>

#include "client/client.h"
#include "modes/maze/battle_maze_map_info.h"
#include "modes/maze/maze_cells.h"
#include "modes/maze/maze_module.h"

namespace GameClient {

MazeInfo::MazeInfo(int floor, RowPtr<MazeMapData> mazeMapData) : Floor(floor), MapData(std::move(mazeMapData)) {
  // The level is measured again each time the floor is built, and a team averaging 9 still meets
  // enemies of level 15.
  InitTeamMaxLevel = std::max(Client::Ins()->Maze->TeamMaxLevel(), kMinEnemyLevel);
  for (const MazeType type : MapData->Maps) AddCell(type);
  // The cast holds because the factory makes an EndMazeMapInfo for this type. The pointer stays
  // good because the vector owns the cells by pointer.
  EndMazeMapInfo = &static_cast<GameClient::EndMazeMapInfo&>(AddCell(MazeType::End));
}

MazeInfo::~MazeInfo() = default;

BaseMazeMapInfo& MazeInfo::AddCell(MazeType type) {
  // The position is the number of cells so far. OnInit runs before the cell joins MazeMapInfos, so
  // it cannot find itself there.
  auto cell = MazeFactory::CreateFactory(*this, static_cast<int>(MazeMapInfos.size()), type);
  cell->OnInit();
  return *MazeMapInfos.emplace_back(std::move(cell));
}

int MazeInfo::CountPassed(MazeType type) const {
  return static_cast<int>(
      std::ranges::count_if(MazeMapInfos, [type](const auto& cell) { return cell->Type == type && cell->IsPass; }));
}

int MazeInfo::PassCount() const { return CountPassed(MazeType::BattleNormal) + CountPassed(MazeType::BattlePro); }

bool MazeInfo::CanPass() const { return CountPassed(MazeType::Boss) > 0; }

RowPtr<MazeBattleParamData> MazeInfo::GetMazeBattleParamData(MazeBattleParamType type) const {
  return Client::Ins()->Maze->GetMazeBattleParamData(type, InitTeamMaxLevel, Floor);
}

void MazeInfo::ClearData() {
  InitTeamMaxLevel.Delete();
  for (const auto& cell : MazeMapInfos) cell->ClearData();
}

std::unique_ptr<BaseMazeMapInfo> MazeFactory::CreateFactory(MazeInfo& mazeInfo, int pos, MazeType mazeType) {
  switch (mazeType) {
    case MazeType::Empty:
      return std::make_unique<EmptyMazeMapInfo>(mazeInfo, pos, mazeType);
    case MazeType::Boss:
    case MazeType::BattleNormal:
    case MazeType::BattlePro:
      return std::make_unique<BattleMazeMapInfo>(mazeInfo, pos, mazeType);
    case MazeType::Spa:
      return std::make_unique<SpaMazeMapInfo>(mazeInfo, pos, mazeType);
    case MazeType::Reward:
      return std::make_unique<RewardMazeMapInfo>(mazeInfo, pos, mazeType);
    case MazeType::Shop:
      return std::make_unique<ShopMazeMapInfo>(mazeInfo, pos, mazeType);
    case MazeType::BusinessMan:
      return std::make_unique<BusinessManMazeMapInfo>(mazeInfo, pos, mazeType);
    case MazeType::RandomEvent:
      return std::make_unique<RandomEventMazeMapInfo>(mazeInfo, pos, mazeType);
    case MazeType::End:
      return std::make_unique<EndMazeMapInfo>(mazeInfo, pos, mazeType);
  }
  // The switch has no default, so a number outside the enum ends up here.
  throw std::runtime_error(fmt::format("maze map {} has an unknown kind of cell at {}", mazeInfo.MapData->ID, pos));
}

}  // namespace GameClient

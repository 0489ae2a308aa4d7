/*
 * Keeps the state of the maze's day in the save and rebuilds the current floor from it.
 * InitJsonLiteDB must come before Ready, which checks the saved floor and map set against the
 * tables and then builds the floor. From there Refresh starts a new day and NowFloorPass moves to
 * the next floor, and both clear the old floor's marks before they replace it. The rest looks up
 * table rows, draws treasures by weight, and saves treasures and wounds as they change.
 */
#include "modes/maze/maze_module.h"

#include <algorithm>

#include "client/client.h"
#include "client/client_ports.h"
#include "client/heroes/game_module.h"
#include "client/util/s_utility.h"
#include "client/util/utility.h"
#include "client/util/weighted_draw.h"
#include "framework/json/json.h"
#include "modes/maze/maze_cells.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_screens.h"

namespace GameClient {
namespace {

constexpr char kTeamKey[] = "MazeBattleTeam";
constexpr char kTreasuresKey[] = "MazeTreasures";

std::string HealthKey(int heroInfoID) { return fmt::format("MazeHP.{}", heroInfoID); }

// Keeps the table's order, which matters to FirstRow and to the fallback in DrawableTreasures.
template <class Row>
std::vector<RowPtr<Row>> ReadRows(const JsonLiteDB& db, std::string_view table) {
  std::vector<RowPtr<Row>> rows;
  db.ForEachRow(table, [&rows](const TableReader& row) { rows.push_back(std::make_shared<const Row>(row)); });
  return rows;
}

template <class Row, class Predicate>
RowPtr<Row> FirstRow(const std::vector<RowPtr<Row>>& rows, Predicate fits) {
  const auto found = std::ranges::find_if(rows, [&fits](const RowPtr<Row>& row) { return fits(*row); });
  return found == rows.end() ? nullptr : *found;
}

// Null for a type that the game doesn't know.
template <class Module>
auto ParamsOf(Module& maze, MazeBattleParamType type) -> decltype(&maze.MazeProBattleParamDatas) {
  // Module is deduced as const or not, so the loader gets a map that it can fill and the const
  // lookup one that it can only read.
  switch (type) {
    case MazeBattleParamType::Normal:
      return &maze.MazeNormalBattleParamDatas;
    case MazeBattleParamType::Pro:
      return &maze.MazeProBattleParamDatas;
    case MazeBattleParamType::Boss:
      return &maze.MazeBossBattleParamDatas;
  }
  return nullptr;
}

RowPtr<MazeTreasureData> DrawTreasure(const MazeTreasures& rows) {
  return DrawWeighted(rows, [](const auto& row) { return row->Probability; });
}

}  // namespace

MazeModule::MazeModule() = default;
MazeModule::~MazeModule() = default;

void MazeModule::InitJsonLiteDB(const JsonLiteDB& db) {
  MazeMapDatas.Load(db, "MazeMap", &MazeMapData::ID);
  // A map set counts only once its third floor is there: row 9 gives 9 / 3 - 1 = 2, while rows 7
  // and 8 give 1.
  for (const auto& map : MazeMapDatas) MaxMapID = std::max(MaxMapID, map->ID / kFloorCount - 1);
  MazeBattleDatas.Load(db, "MazeBattle", &MazeBattleData::ID);
  for (const auto& row : ReadRows<MazeBattleParamData>(db, "MazeBattleParam")) {
    // Rows of an unknown type are skipped.
    if (ParamsByLevel* params = ParamsOf(*this, row->Type)) (*params)[row->Level].push_back(row);
  }
  MazeRewardDatas = ReadRows<MazeRewardData>(db, "MazeReward");
  MazeRandomEventDatas = ReadRows<MazeRandomEventData>(db, "MazeRandomEvent");
  MazeTravelDatas = ReadRows<MazeTravelData>(db, "MazeTravel");
  MazeTreasureDatas = ReadRows<MazeTreasureData>(db, "MazeTreasure");
}

void MazeModule::Ready() {
  MyTeam = BattleTeam::Load(kTeamKey);
  GameModule::HeroRemoved.Register(this, &MazeModule::OnHeroRemoved);
  // A save may be older than the tables.
  if (Floor < 1 || Floor > kFloorCount) Floor.Delete();
  // Both numbers must be in range before BuildFloor makes a row ID of them.
  if (MapID < 0 || MapID > MaxMapID) MapID.Delete();
  BuildFloor();
  // When the day is over, the old treasures stay unloaded until Refresh deletes them.
  if (!CheckRefresh()) LoadMyTreasures();
  // The game was left while the floor's reward was still on show.
  if (NowMazeInfo->EndMazeMapInfo->IsPass && !AllPass) NowFloorPass();
  // A day that a wrong clock left ahead is mended as soon as the clock is right again, as the day's own mark is, so
  // that the next midnight is a new day here too.
  MendWrongClock();
  Utility::Ins()->AddUpdateTimer(kClockCheckSeconds, *this, [this] { MendWrongClock(); });
}

void MazeModule::MendWrongClock() {
  const int64_t today = SUtility::Stamp_Today_23_59_59();
  // Only the end of the day moves; the floor, the treasures and the wounds stay as they are.
  if (SUtility::Stamp_IsFromWrongClock(LastTime, today)) LastTime = today;
}

void MazeModule::BuildFloor() {
  // Floor 2 of map set 1 is row 2 + 1 * 3 = 5. The new floor is constructed while the old one
  // still exists, and it reads whatever marks are in the save, which is what Ready wants and what
  // the other callers must clear first.
  NowMazeInfo = std::make_unique<MazeInfo>(Floor, MazeMapDatas[Floor + MapID * kFloorCount]);
}

int64_t MazeModule::LeftTime() const { return SUtility::Stamp_Today_23_59_59() - SUtility::Stamp_NowDateTime(); }

// The last second of the day still belongs to it, as the comparison is strict.
bool MazeModule::CheckRefresh() const { return SUtility::Stamp_NowDateTime() > LastTime; }

// Does nothing while the day lasts, so it can be called at any time. MapID is left alone: the new
// day starts on floor 1 of the map set that the player had reached.
void MazeModule::Refresh() {
  const int64_t today = SUtility::Stamp_Today_23_59_59();
  if (SUtility::Stamp_IsFromWrongClock(LastTime, today)) LastTime = today;
  if (!CheckRefresh()) return;
  NowMazeInfo->ClearData();
  Floor = 1;
  AllPass = false;
  BuildFloor();
  LastTime = SUtility::Stamp_Today_23_59_59();
  ClearMyTreasures();
  ClearHeroHp();
}

void MazeModule::NowFloorPass() {
  // The last floor stays in place with its marks. AllPass keeps Ready from passing it again.
  if (Floor >= kFloorCount) {
    AllPass = true;
    return;
  }
  Floor += 1;
  // The map set moves together with the floor, so floor 1 of set 0, row 1, is followed by floor 2
  // of set 1, row 5. After the last set comes set 0 again. Treasures carry over to the new floor,
  // but wounds do not.
  MapID = MapID < MaxMapID ? MapID + 1 : 0;
  NowMazeInfo->ClearData();
  BuildFloor();
  ClearHeroHp();
  MazeScreens::Get().ShowNewFloor();
}

void MazeModule::BackToNormal() {
  ClientBattles::Get().StartIdleBattle();
  MazeScreens::Get().BackToMazeBoard();
}

// Divides by the full team size, not by the number of heroes owned: four heroes of level 30 give
// 120 / 6 = 20. The floor of 1 covers a player with no heroes or very low ones.
int MazeModule::TeamMaxLevel() const {
  int levels = 0;
  for (const HeroPtr& hero : Client::Ins()->Game->GetSixMaxLevelHeroes()) levels += hero->Level;
  return std::max(1, levels / BattleTeam::MaxCount);
}

void MazeModule::SaveMyTeam() const { MyTeam.Save(kTeamKey); }

void MazeModule::OnHeroRemoved(const HeroPtr& hero) {
  if (MyTeam.RemoveMember(hero)) SaveMyTeam();
  // The wound is dropped whether or not the hero was in the team, so the save keeps no entry for a
  // hero who is gone.
  PlayerPrefsAES::DeleteKey(HealthKey(hero->HeroInfoID));
}

void MazeModule::SetHeroHP(float hp, int heroInfoID) { WriteSaved(HealthKey(heroInfoID), hp); }

float MazeModule::GetHeroHpRate(int heroInfoID) const { return ReadSaved(HealthKey(heroInfoID), kUntouched); }

float MazeModule::HealthOf(const HeroInfo& hero) const {
  const float health = GetHeroHpRate(hero.HeroInfoID);
  // Any negative value means untouched. A fallen hero's 0 passes through as 0, and a value above 1
  // is cut to 1.
  return health < 0 ? 1 : std::min(health, 1.0f);
}

// A hero with nothing saved reads as untouched already, and most of a large roster never enters the maze.
void MazeModule::ClearHeroHp() {
  for (const HeroPtr& hero : Client::Ins()->Game->HeroInfos) {
    if (PlayerPrefsAES::HasKey(HealthKey(hero->HeroInfoID))) SetHeroHP(kUntouched, hero->HeroInfoID);
  }
}

RowPtr<MazeBattleParamData> MazeModule::GetMazeBattleParamData(MazeBattleParamType type, int level, int floor) const {
  const ParamsByLevel* params = ParamsOf(*this, type);
  // An unknown type gives null before the level is looked at, so it never reaches the throw below.
  if (!params) return nullptr;
  if (!params->contains(level)) throw std::out_of_range(fmt::format("table MazeBattleParam has no level {}", level));
  return FirstRow(params->at(level), [floor](const auto& row) { return row.Floor == floor; });
}

RowPtr<MazeRewardData> MazeModule::GetMazeRewardData(int level, int floor) const {
  return FirstRow(MazeRewardDatas, [=](const auto& row) { return row.Level == level && row.Floor == floor; });
}

RowPtr<MazeTravelData> MazeModule::GetMazeTravelData(int level) const {
  // Where bands overlap, the row that comes first in the table wins.
  return FirstRow(MazeTravelDatas, [level](const auto& row) { return row.MinLevel <= level && level <= row.MaxLevel; });
}

RowPtr<MazeTreasureData> MazeModule::GetMazeTreasureById(int id) const {
  return FirstRow(MazeTreasureDatas, [id](const auto& row) { return row.ID == id; });
}

RowPtr<MazeRandomEventData> MazeModule::GetMazeRandomEventData() const { return Random().Pick(MazeRandomEventDatas); }

MazeTreasures MazeModule::DrawableTreasures(int minGrade, int maxGrade) const {
  // Works on a copy of the list, so the erasing below leaves the table whole.
  MazeTreasures rows = MazeTreasureDatas;
  std::erase_if(
      rows, [=](const auto& row) { return row->Grade < minGrade || row->Grade > maxGrade || row->Probability <= 0; });
  // The last row stands in whatever its grade or weight, so the result is empty only when the
  // table is.
  if (rows.empty() && !MazeTreasureDatas.empty()) rows.push_back(MazeTreasureDatas.back());
  return rows;
}

// Takes no account of what the player owns, so unlike GetMazeTreasures it can give a second unique
// treasure.
RowPtr<MazeTreasureData> MazeModule::GetMazeTreasureData(int minGrade, int maxGrade) const {
  return DrawTreasure(DrawableTreasures(minGrade, maxGrade));
}

MazeTreasures MazeModule::GetMazeTreasures(int count, int minGrade, int maxGrade) const {
  MazeTreasures rows = DrawableTreasures(minGrade, maxGrade);
  // This comes after the fallback row is added, so that row can be removed too, which leaves
  // nothing to offer.
  if (HasUniqueTreasure()) std::erase_if(rows, [](const auto& row) { return row->IsUnique(); });
  // Drawn rows stay in the pool, so one offer can hold the same treasure twice.
  MazeTreasures offer;
  while (!rows.empty() && std::ssize(offer) < count) offer.push_back(DrawTreasure(rows));
  return offer;
}

bool MazeModule::HasUniqueTreasure() const {
  return std::ranges::any_of(MyMazeTreasureDatas, &MazeTreasureData::IsUnique);
}

bool MazeModule::HasTreasure(MazeTreasureType type) const {
  return std::ranges::count(MyMazeTreasureDatas, type, &MazeTreasureData::Type) > 0;
}

// The treasure must not be null, because saving reads its ID straight away.
void MazeModule::AddMyTreasure(RowPtr<MazeTreasureData> treasure) {
  MyMazeTreasureDatas.push_back(std::move(treasure));
  SaveMyTreasures();
}

void MazeModule::SaveMyTreasures() const {
  JArray ids;
  // A treasure owned twice is written twice, so repeated buffs survive a restart.
  for (const auto& treasure : MyMazeTreasureDatas) ids.Add(treasure->ID);
  WriteSaved(kTreasuresKey, ids);
}

void MazeModule::LoadMyTreasures() {
  ReadSavedRecord<JArray>(kTreasuresKey, [this](const JArray& ids) {
    MazeTreasures owned;
    for (const JToken& id : ids) {
      // An ID that the table no longer has is dropped. The list is gathered aside and swapped in
      // at the end, so an exception halfway leaves the present one untouched.
      if (const auto treasure = GetMazeTreasureById(id.AsInt())) owned.push_back(treasure);
    }
    MyMazeTreasureDatas = std::move(owned);
  });
}

void MazeModule::ClearMyTreasures() {
  PlayerPrefsAES::DeleteKey(kTreasuresKey);
  MyMazeTreasureDatas.clear();
}

}  // namespace GameClient

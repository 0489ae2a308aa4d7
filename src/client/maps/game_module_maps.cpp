// The campaign's side of GameModule: the current map, the idle clock and their rewards.
#include <algorithm>

#include "client/client.h"
#include "client/client_ports.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/util/s_utility.h"
#include "client/util/saturate.h"
#include "client/util/time_util.h"
#include "framework/save_store/saved.h"

namespace GameClient {
namespace {

constexpr char kMapKey[] = "NowHookMapID";
constexpr char kDoubleSpeedKey[] = "BossDoubleSpeed";
constexpr char kHookStartKey[] = "HookStartTime";
constexpr char kRoadDoneKey[] = "RoadDone";

// Map IDs run upwards one by one from here: PassNowHookMap adds 1 to reach the next map, and
// LastPassedMapID gives 1000 before the first win.
constexpr int kFirstMapID = 1001;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerPiece = 3600;
// Eight hours: time beyond this earns nothing, so a claim holds at most 28800 / 3600 = 8 pieces.
constexpr int64_t kLongestHookSeconds = 28800;

// Multiplies before dividing, so parts of a minute count: 10 a minute for 90 seconds gives 15. The
// product is 64-bit because eight hours at more than about 74,500 a minute would overflow an int.
int Accrued(int perMinute, int seconds) { return Saturate(int64_t{perMinute} * seconds / kSecondsPerMinute); }

// The coins that fly to the bar for a claim, as many for a small one as for a large one.
void FlyCoins() {
  constexpr int kFewestCoins = 20;
  constexpr int kMostCoins = 30;
  ClientScreens::Get().FlyCoins(kFewestCoins, kMostCoins);
}

}  // namespace

void GameModule::LoadMaps(const JsonLiteDB& db) {
  MapDatas.Load(db, "Map", &MapData::MapID);
  for (const RowPtr<MapData>& map : MapDatas) MaxMapID = std::max(MaxMapID, map->MapID);

  nowHookMapID = ReadSaved(kMapKey, kFirstMapID);
  // Needs MaxMapID from the loop above. A save beyond the last map, as when the table has shrunk,
  // is moved back to the last one and stored.
  if (nowHookMapID >= MaxMapID) {
    SetNowHookMapID(MaxMapID);
  } else if (!MapDatas.Contains(nowHookMapID)) {
    KeepDamaged(kMapKey, "there is no such map");
    nowHookMapID = kFirstMapID;
  }
}

// Doesn't check the ID; the caller passes one that the table holds, since NowHookMapData looks it
// up.
void GameModule::SetNowHookMapID(int mapID) {
  nowHookMapID = mapID;
  WriteSaved(kMapKey, mapID);
}

const RowPtr<MapData>& GameModule::NowHookMapData() const { return MapDatas[nowHookMapID]; }

// Filters a copy of the list, so the table keeps its rows. A chapter without maps gives an empty
// list.
std::vector<RowPtr<MapData>> GameModule::GetChapterMaps(int chapterIndex) const {
  std::vector<RowPtr<MapData>> maps = MapDatas.All();
  std::erase_if(maps, [=](const RowPtr<MapData>& map) { return map->Chapters != chapterIndex; });
  return maps;
}

bool GameModule::BossDoubleSpeed() const { return ReadSaved(kDoubleSpeedKey, true); }

void GameModule::SetBossDoubleSpeed(bool doubled) { WriteSaved(kDoubleSpeedKey, doubled); }

void GameModule::FightBoss() { ClientBattles::Get().StartBossBattle(); }

// Winning at 1001 makes 1002 current, which alone marks 1001 as passed. The last map has no
// successor, so the saved flag records its win, and a repeated win there returns false.
bool GameModule::PassNowHookMap() {
  if (nowHookMapID < MaxMapID) {
    SetNowHookMapID(nowHookMapID + 1);
    return true;
  }
  if (IsRoadDone()) return false;
  WriteSaved(kRoadDoneKey, true);
  return true;
}

// Only at the last map can the flag mean anything; a save that holds it earlier is not believed.
bool GameModule::IsRoadDone() const { return nowHookMapID == MaxMapID && ReadSaved(kRoadDoneKey, false); }

bool GameModule::IsMapPassed(int mapID) const { return mapID <= LastPassedMapID(); }

int GameModule::LastPassedMapID() const { return IsRoadDone() ? nowHookMapID : nowHookMapID - 1; }

void GameModule::BackToNormal() {
  ClientScreens::Get().BackToMainBoard();
  ClientBattles::Get().StartIdleBattle();
}

// Mends the clock before reading it, so a start left by a wrong clock isn't returned. Reading can
// therefore write to the save.
int64_t GameModule::HookStartTime() {
  MendHookClock();
  int64_t start = ReadSaved<int64_t>(kHookStartKey, 0);
  if (start <= 0) {
    start = TimeUtil::Timestamp();
    SetHookStartTime(start);
  }
  return start;
}

void GameModule::SetHookStartTime(int64_t timestamp) { WriteSaved(kHookStartKey, timestamp); }

void GameModule::MendHookClock() {
  const int64_t now = TimeUtil::Timestamp();
  if (SUtility::Stamp_IsFromWrongClock(ReadSaved<int64_t>(kHookStartKey, 0), now)) SetHookStartTime(now);
}

// The two operands may be evaluated in either order, so a first read can set a start one second
// later than the time it is subtracted from; max turns that -1 into 0.
int64_t GameModule::GetHookTime() { return std::max<int64_t>(0, TimeUtil::Timestamp() - HookStartTime()); }

// Capped before the cast, so a very long absence can't overflow the int.
int GameModule::GetHookEffectTime() { return static_cast<int>(std::min(GetHookTime(), kLongestHookSeconds)); }

int GameModule::HookCoin() { return Accrued(NowHookMapData()->HookCoin, GetHookEffectTime()); }

int GameModule::HookExp() { return Accrued(NowHookMapData()->HookExp, GetHookEffectTime()); }

// Coins and experience are both worked out from the running clock, so it restarts only after both
// are paid. A caller that also wants GetHookEquips must call it before this, or it finds no time
// left to pay for.
void GameModule::GetHookReward(bool isDouble) {
  const int multiplier = isDouble ? 2 : 1;
  Client::Ins()->Player->AddCoin(SaturatedProduct(HookCoin(), multiplier));
  Client::Ins()->Player->AddExp(SaturatedProduct(HookExp(), multiplier));
  SetHookStartTime(TimeUtil::Timestamp());
  FlyCoins();
}

// Whole hours only: 7199 seconds give one piece, under an hour none. The clock isn't restarted
// here.
EquipList GameModule::GetHookEquips() {
  const int count = GetHookEffectTime() / kSecondsPerPiece;
  return Client::Ins()->Equip->DropEquips(NowHookMapData()->MapLevel, count, count);
}

void GameModule::GetEquipsReward(const EquipList& pieces) { Client::Ins()->Equip->SaveEquips(pieces); }

// Leaves the idle clock alone, so the time already gathered can still be claimed. The event comes
// last, when listeners can already see the coins and pieces.
void GameModule::GetFastHookReward() {
  const MapData& map = *NowHookMapData();
  Client::Ins()->Player->AddCoin(map.FastHookCoin(), true);
  GetEquipsReward(Client::Ins()->Equip->DropEquips(map.MapLevel, MapData::FastHookPieces, MapData::FastHookPieces));
  FlyCoins();
  FastHook.Trigger();
}

// Takes the map as a parameter because PassNowHookMap may already have moved the current one on.
// It doesn't check for a first win; that is up to the caller.
void GameModule::GetPassReward(const MapData& mapData) {
  PlayerModule& player = *Client::Ins()->Player;
  player.AddCoin(mapData.DropCoin);
  player.AddDiamond(mapData.DropDiamond);
  player.AddExp(mapData.DropExp);
}

// Unlike the pieces from GetHookEquips, this one is saved at once, so the caller must not pass it
// to GetEquipsReward as well.
EquipPtr GameModule::GetPassEquip(const MapData& mapData) {
  const EquipPtr piece = Client::Ins()->Equip->DropEquip(mapData.MapLevel);
  Client::Ins()->Equip->SaveEquip(piece);
  return piece;
}

}  // namespace GameClient

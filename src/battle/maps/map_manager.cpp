/*
 * Loads maps on demand, keeps them by ID and shows one at a time. ShowMap switches the old tile
 * off, makes the new one current and announces it through OnMapChanged. ShowHookMap also has the
 * screens set up and place their map items, and the update repeats the centring and placing when
 * the camera's area changes.
 */
#include "battle/maps/map_manager.h"

#include <fmt/format.h>

#include "battle/battle_screens.h"
#include "engine/assets/binder.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "framework/resources/u_resources.h"

namespace Game {
namespace {

constexpr int kBossMapOffset = 5;
constexpr int kFirstArena = 3001;
constexpr int kLastArena = 3005;

}  // namespace

void MapManager::Bind(Binder& bind) { bind.Field("MapTrans", MapTrans); }

MapTile& MapManager::LoadMap(int mapID) {
  const auto prefab = UResources::Load<Template>(fmt::format("Maps/Map{}", mapID));
  if (!prefab) throw std::runtime_error(fmt::format("[MapManager] Can't Load Map. MapID: {}", mapID));
  MapTile& tile = prefab->Instantiate(&*MapTrans, Vec3{0}, Vec3{0}).Require<MapTile>();
  // The key is the ID that the tile itself carries, which may differ from the number asked for. If
  // it is taken, the new copy is destroyed before the throw, so that no stray tile stays in the
  // scene.
  if (!Maps.emplace(tile.MapID, tile).second) {
    tile.Object().Destroy();
    throw std::runtime_error(fmt::format("[MapManager] Map {} is loaded already, as {}", mapID, tile.MapID));
  }
  return tile;
}

MapTile& MapManager::GetOrLoadMap(int mapID) {
  const auto loaded = Maps.find(mapID);
  return loaded != Maps.end() ? *loaded->second : LoadMap(mapID);
}

void MapManager::ShowMap(int mapID) {
  // Asking for the map that is already shown does nothing, so listeners are not called again.
  if (NowMap && NowMap->MapID == mapID) return;
  MapTile& tile = GetOrLoadMap(mapID);
  if (NowMap) NowMap->SetIsActive(false);
  NowMap = tile;
  tile.SetIsActive(true);
  OnMapChanged.Invoke(tile);
}

void MapManager::ShowHookMap(int mapID) {
  ShowMap(mapID);
  BattleScreens::Get().SetMapItems();
  CenterHookMap();
  BattleScreens::Get().PlaceMapItems(NowMap->MapPoints);
}

void MapManager::OnUpdate() {
  const bool isHookMap = NowMap && !NowMap->MapPoints.empty();
  if (!isHookMap || Camera::GameArea() == centredFor) return;
  CenterHookMap();
  BattleScreens::Get().PlaceMapItems(NowMap->MapPoints);
}

void MapManager::CenterHookMap() {
  // Noted even when there is no item to centre on; otherwise the update would try again in every
  // frame.
  centredFor = Camera::GameArea();
  if (const auto node = BattleScreens::Get().HookingMapItem()) NowMap->SetCenterPos(NowMap->MapPos.at(*node));
}

// Needs a current map to count from: map 12 leads to map 17.
void MapManager::ShowNowBossMap() { ShowMap(NowMap->MapID + kBossMapOffset); }

void MapManager::ShowPVPMap() { ShowMap(Random().Range(kFirstArena, kLastArena + 1)); }

const ComponentType<MapManager> kMapManager("MapManager");

}  // namespace Game

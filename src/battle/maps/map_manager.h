// Shows one battlefield at a time, and keeps every one that it has loaded.
#pragma once

#include <map>

#include "battle/maps/map_tile.h"
#include "engine/core/event.h"
#include "framework/util/singleton.h"

namespace Game {

class MapManager : public Singleton<MapManager> {
 public:
  void Bind(Binder& bind) override;

  // Throws when there is no such map.
  MapTile& LoadMap(int mapID);

  // Nothing happens when that map is shown already.
  void ShowMap(int mapID);
  // Also lays out the chapter's nodes on the battle page, and centres the current one.
  void ShowHookMap(int mapID);
  // The boss field of the land that is shown.
  void ShowNowBossMap();
  // One of the arenas, at random.
  void ShowPVPMap();

  Handle<SceneObject> MapTrans;
  std::map<int, Handle<MapTile>> Maps;
  Handle<MapTile> NowMap;
  Event<MapTile&> OnMapChanged;

 private:
  // A window whose game area has changed shape has the road centred again.
  void OnUpdate() override;
  MapTile& GetOrLoadMap(int mapID);
  void CenterHookMap();

  Rect centredFor;  // The game area, in pixels, for which the idle map was last centred.
};

}  // namespace Game

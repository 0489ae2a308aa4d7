// What the battles ask of the screens.
#pragma once

#include <optional>
#include <vector>

#include "client/fwd.h"
#include "client/port.h"
#include "engine/scene/scene_object.h"

namespace Game {

class BattleScreens : public Port<BattleScreens> {
 public:
  // Fills the battle page's nodes with the maps of the current chapter.
  virtual void SetMapItems() {}
  // Puts node i over point i of the world.
  virtual void PlaceMapItems(const std::vector<Handle<SceneObject>>& /*points*/) {}
  // The index of the node that stands for the current idle map.
  virtual std::optional<int> HookingMapItem() { return std::nullopt; }

  // Called once the idle battle has begun; the dialog decides for itself whether to open.
  virtual void OfferOfflineReward() {}

  // The end of a boss fight: first the fight board's effect, and some seconds later one of the dialogs.
  virtual void ShowBossEffect(bool /*isWin*/) {}
  // Only a first win pays the map's first-clear rewards.
  virtual void ShowBossWin(const RowPtr<MapData>& /*wonMap*/, bool /*isFirstWin*/) {}
  virtual void ShowBossLose() {}
};

}  // namespace Game

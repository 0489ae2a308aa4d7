// The main board's first page. It lies over the idle fight, with the chapter's road and the ways into every mode.
#pragma once

#include <optional>
#include <vector>

#include "screens/main/board/base_page.h"
#include "screens/main/board/battle_map_item.h"

namespace UI {

class BattlePage : public BasePage {
 public:
  BattlePage() : BasePage(MainItemType::Battle) {}

  static Handle<BattlePage> Ins() { return instance; }

  static constexpr int kFirstMapWithRewardBox = 1004;
  // The maze opens once this map has been cleared.
  static constexpr int kLastMapBeforeMaze = 1020;

  void Bind(Binder& bind) override;
  void Refresh() override;

  // Fills the nodes with the maps of the current chapter.
  void SetMapItems();
  // Puts node i over point i of the battle's world.
  void SetPos(const std::vector<Handle<SceneObject>>& points);
  // The index of the node of the current map.
  std::optional<int> HookingMapItem() const;

  Handle<SceneObject> goRewardBox;

 private:
  void OnCreate() override;
  void OnTaskNotifyChanged(bool isNotify) { goTaskRedPoint->SetActive(isNotify); }
  void RefreshCoinPile();
  void RefreshLocks();
  void OnMoreGameBtnClick();

  static inline Handle<BattlePage> instance;

  std::vector<Handle<BattleMapItem>> BattleMapItems;
  std::vector<Handle<SceneObject>> goRewardCoins;
  Handle<SceneObject> goTaskRedPoint, btnMoreGame, goMazeLock, goRewardBoxToCome;
  Handle<Image> imgMazeIcon;
  Handle<Text> txtMazeNeeds, txtRewardBoxNeeds;
};

}  // namespace UI

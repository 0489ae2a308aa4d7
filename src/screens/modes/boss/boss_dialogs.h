// The dialogs before and after a chapter boss fight.
#pragma once

#include "client/maps/map_data.h"
#include "screens/main/common/screen.h"

namespace UI {

class HeroItem;
class HookItem;

// Who guards a map, and what beating them pays.
class LevelInfoDialog : public UIBehaviour, public TakesArgs<RowPtr<MapData>> {
 public:
  static void Show(RowPtr<MapData> map) { ShowDialog<LevelInfoDialog>(std::move(map)); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(RowPtr<MapData> map) override;
  void BtnFightBoss();

  Handle<Text> txtTitle, txtDesc, txtRewards;
  std::vector<Handle<HeroItem>> heroItems;
  std::vector<Handle<HookItem>> hookItems;
};

// However it is closed, the idle battle takes over again.
class BossResultDialog : public UIBehaviour {
 public:
  void Bind(Binder& bind) override { bind.Action("BtnClick", &BossResultDialog::BtnClick); }

 protected:
  void OnUIClosed() override;

 private:
  void BtnClick() { Close(); }
};

// Showing it after a map's first win pays the map's reward. The first win at the last map ends the road, and the
// moment is marked when the dialog closes.
class FightBossWinDialog : public BossResultDialog, public TakesArgs<RowPtr<MapData>, bool> {
 public:
  static void Show(RowPtr<MapData> wonMap, bool isFirstWin) {
    ShowDialog<FightBossWinDialog>(std::move(wonMap), isFirstWin);
  }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(RowPtr<MapData> map, bool isFirstWin) override;
  void OnUIClosed() override;
  void ShowMainTask();

  Handle<Text> txtProgress, txtDesc;
  Handle<SceneObject> goRewards, goClaimed;
  std::vector<Handle<HookItem>> rewardItems;
  RowPtr<MapData> endOfTheRoad;  // set when this win ended it
};

// The road is done: the bosses who fell at its end, and what stays open.
class RoadEndDialog : public UIBehaviour, public TakesArgs<RowPtr<MapData>> {
 public:
  static void Show(RowPtr<MapData> lastMap) { ShowDialog<RoadEndDialog>(std::move(lastMap)); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(RowPtr<MapData> map) override;
  void BtnClick() { Close(); }

  std::vector<Handle<HeroItem>> heroItems;
};

class FightBossLoseDialog : public BossResultDialog {
 public:
  static void Show() { ShowDialog<FightBossLoseDialog>(); }

 private:
  void OnUIShow(const UIArgs& args) override;
};

}  // namespace UI

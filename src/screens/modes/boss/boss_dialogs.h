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

  Handle<Text> txtTitle, txtDesc;
  std::vector<Handle<HeroItem>> heroItems;
  std::vector<Handle<HookItem>> hookItems;
};

// However it is closed, the idle battle takes over again.
class BossResultDialog : public UIBehaviour {
 public:
  void Bind(Binder& bind) override { bind.Action("BtnClick", &BossResultDialog::BtnClick); }

 private:
  void BtnClick() { Close(); }
  void OnUIClosed() override;
};

// Showing it pays the map's reward.
class FightBossWinDialog : public BossResultDialog, public TakesArgs<RowPtr<MapData>> {
 public:
  static void Show(RowPtr<MapData> wonMap) { ShowDialog<FightBossWinDialog>(std::move(wonMap)); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(RowPtr<MapData> map) override;
  void ShowMainTask();

  Handle<Text> txtProgress, txtDesc;
  std::vector<Handle<HookItem>> rewardItems;
};

class FightBossLoseDialog : public BossResultDialog {
 public:
  static void Show() { ShowDialog<FightBossLoseDialog>(); }

 private:
  void OnUIShow(const UIArgs& args) override;
};

}  // namespace UI

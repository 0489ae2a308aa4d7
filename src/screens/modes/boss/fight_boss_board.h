// The board over a running boss or maze fight: the clock, the heroes' cards, both sides' bonds and the speed switch.
#pragma once

#include "screens/main/common/screen.h"

namespace UI {

class FetterItem;
class HeroCardItem;

class FightBossBoard : public SingleUiBehaviour<FightBossBoard> {
 public:
  static inline Handle<UIGroup> Group;
  static void Show() { Group = ShowBoard<FightBossBoard>(); }

  void Bind(Binder& bind) override;
  void ShowEffect(bool isWin) { goWinEffect->SetActive(isWin); }

 private:
  void OnUIShow(const UIArgs& args) override;
  void OnUpdate() override;
  Routine ShowCards();
  void ApplySpeed();
  void OnAddSpeedClick();
  void OnTipClick() { ShowTip("UI_FIGHTBOSSBOARD"); }
  void OnInfoClick();

  Handle<Text> txtTime;
  Handle<FetterItem> myFetterItem, enemyFetterItem;
  std::vector<Handle<HeroCardItem>> heroCardItems;
  Handle<SceneObject> goWinEffect, goSpeedEffect;
};

}  // namespace UI

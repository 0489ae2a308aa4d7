// The two things that a player taps on the line-up board: a hero in the list, and the marker of a standing figure.
#pragma once

#include "battle/figures/character.h"
#include "framework/util/simple_scroller.h"
#include "screens/main/common/screen.h"

namespace UI {

class HeroItem;

class BattleTeamItem : public SimpleCellView<HeroPtr>, public PointerHandler {
 public:
  void Bind(Binder& bind) override;
  void UpdateCell(const SimpleViewHolder& holder, const HeroPtr& hero) override;
  void OnPointerClick() override;

 private:
  Handle<HeroItem> heroItem;
  Handle<SceneObject> goSelected, goDead, goHp;
  Handle<Image> imgHeroHP;
  HeroPtr heroInfo;
};

class BattlePosItem : public Component, public PointerHandler {
 public:
  void Bind(Binder& bind) override;
  // Moves to the figure and describes its hero; hides itself without one.
  void SetData(const Character* figure);
  void OnPointerClick() override;

 private:
  Handle<Image> imgFrame, imgIcon;
  Handle<Text> txtLevel;
  Handle<SceneObject> goHeroEffect, goEnemyEffect;
  HeroPtr info;
};

}  // namespace UI

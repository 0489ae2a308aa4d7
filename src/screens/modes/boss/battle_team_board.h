// The line-up before a boss or maze fight. The mode's own team changes only when the fight starts.
#pragma once

#include <array>

#include "battle/figures/character.h"
#include "screens/main/common/screen.h"
#include "screens/modes/boss/line_up_mode.h"

namespace VorqUI {
class SimpleScroller;
}

namespace UI {

class BattlePosItem;
class FetterItem;
class ElementFilter;

class BattleTeamBoard : public SingleUiBehaviour<BattleTeamBoard>, public TakesArgs<GameMode> {
 public:
  static inline Handle<UIGroup> Group;
  static void Show(GameMode mode) { Group = ShowBoard<BattleTeamBoard>(mode); }

  void Bind(Binder& bind) override;

  // Both say whether the line-up changed.
  bool SelectHero(const HeroPtr& hero);
  bool UnSelectHero(const HeroPtr& hero);
  bool CheckSelect(const HeroPtr& hero) const { return tempBattleTeam.HasMember(hero); }
  void RefreshScroller();
  const LineUpMode& Mode() const { return *mode; }

 private:
  // The figure on each position, or null.
  using Figures = std::array<Handle<Character>, BattleTeam::MaxCount>;

  void OnUIShowArgs(GameMode gameMode) override;
  void OnUIClose() override;
  void InitEnemyTeam();
  void RefreshMyTeam();
  void OnChanged();
  void ClearData();

  void OnFightBossClick();
  void OnAllCharacterDownClick();
  void OnInfoClick();
  void OnRestraintClick();
  void BtnBack();
  void OnUpdate() override;

  Handle<Text> txtLevel, txtMyBattlePoint, txtEnemyBattlePoint;
  Handle<SimpleScroller> scroller;
  Handle<ElementFilter> filter;
  Handle<FetterItem> myFetterItem, enemyFetterItem;
  std::vector<Handle<BattlePosItem>> myBattlePosItems, enemyBattlePosItems;

  std::unique_ptr<LineUpMode> mode;
  HeroList allHeroInfos;
  BattleTeam tempBattleTeam, tempEnemyTeam;
  Figures charactersPos, characterEnemy;
};

}  // namespace UI

// The full page of one hero, where it is levelled and dressed. Opened from the book, it only shows.
#pragma once

#include <array>

#include "client/events/client_event.h"
#include "client/fwd.h"
#include "screens/main/common/screen.h"

namespace GameClient {
struct HeroChange;
}

namespace UI {

class FourBtnTip;
class GradeStars;
class HeroEquipItem;
class UIShowHero;

class HeroDetailBoard : public SingleUiBehaviour<HeroDetailBoard>, public TakesArgs<HeroPtr, bool> {
 public:
  static constexpr float ATTR_ANIMATION_TIME = 0.35f;  // seconds between two floating texts

  static inline Handle<UIGroup> Group;
  static inline const ClientEvent<> EventOnHeroDetailEquipRefresh;

  static void Show(HeroPtr hero, bool isFromBook) { Group = ShowBoard<HeroDetailBoard>(hero, isFromBook); }

  void Bind(Binder& bind) override;
  bool IsFromBook() const { return isFromBook; }

  HeroPtr HeroInfo;

 private:
  void OnUIShowArgs(HeroPtr hero, bool fromBook) override;
  void OnUIResume(bool fromCover) override;
  void OnUIClosed() override;

  void SetData(HeroPtr hero);
  void Refresh();
  void RefreshHero();
  void RefreshCosts();
  void RefreshPlayer();

  void BtnUpLv();
  void BtnUpGrade();
  void BtnNextHero(int step);
  void BtnOneKeyEquip();
  void BtnOneKeyUnEquip();
  void BtnHeroInfo();

  void OnHeroInfoChanged(const HeroChange& change);
  Routine FloatDifferences();
  bool SpawnHudAttr(float value, int type);

  bool isFromBook = false;
  // The differences not yet floated, by AttrType. One routine floats them in turn, so that a quick second tap adds to
  // what waits instead of floating a second column of texts over the first.
  std::array<float, 10> toFloat{};
  RunningRoutine floating;
  Handle<Text> txtCombat, txtLevel, txtHP, txtAttack, txtDef, txtCoinCost, txtExpCost, txtExp, txtName, txtHeroName;
  Handle<Image> imgAttr, imgProfession, imgSkill, imgPassiveSkill, imgAvatar;
  Handle<SceneObject> goBtn, goEquips, goBookNote, goBtnUpLevel, goBtnUpGrade, goLvUpEffect, trsHUDAttr;
  std::vector<Handle<HeroEquipItem>> heroEquipItems;
  Handle<UIShowHero> uiShowHero;
  Handle<GradeStars> stars;
  Handle<FourBtnTip> tip;
};

}  // namespace UI

// Where a hero rises in grade: the player picks it, then the heroes that are given up for it.
#pragma once

#include "screens/main/cells/hero_item.h"
#include "screens/main/heroes/hero_manager_page.h"

namespace UI {

class UIShowHero;

// A slot: the chosen hero, or a picture of the kind that would fit.
class HeroUpGradeMaterialItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetData(const HeroPtr& hero);
  void SetUIDisplay(int heroDataID, GradeType grade, AttributeType element);

 private:
  Handle<SceneObject> goAdd;
  Handle<HeroItem> heroItem;
};

// A hero of the list, marked with the part that it plays or could play.
class HeroUpGradeItem : public SimpleCellView<HeroPtr> {
 public:
  void Bind(Binder& bind) override;
  void UpdateCell(const SimpleViewHolder& holder, const HeroPtr& hero) override;

 private:
  void OnClick();

  Handle<SceneObject> goSelect, goCanSelect, goLock, goYellow;
  Handle<HeroItem> heroItem;
};

class GradePage : public HeroBasePage {
 public:
  GradePage() : HeroBasePage(HeroPageType::Grade) {}
  static Handle<GradePage> Ins() { return instance; }

  void Bind(Binder& bind) override;

  // Null for none. Either way the materials are put back.
  void SetMainHero(HeroPtr hero);
  // Chooses the hero, or puts it back if it was chosen.
  void AddMaterialHero(const HeroPtr& hero);
  bool IsMaterialEnoughToUpGrade() const;

  HeroPtr MainHeroInfo;
  HeroList MaterialHeroInfos;

 private:
  void OnCreate() override { instance = this; }
  void Show() override;
  void RefreshMaterialHeros();
  void RefreshSlots();
  void BtnUpGrade();
  void UpGrade();

  static inline Handle<GradePage> instance;

  Handle<SceneObject> goItemsParent, goUpGradeBtn, goTip, goEffect;
  Handle<Text> txtName, txtNeed;
  Handle<UIShowHero> uiShowHero;
  Handle<GradeStars> stars;
  Handle<HeroUpGradeMaterialItem> mainHeroItem;
  std::vector<Handle<HeroUpGradeMaterialItem>> materialHeroItems;
};

}  // namespace UI

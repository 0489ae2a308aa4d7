// The icon of a hero, which every list, slot and reward shows; and the star that names a grade.
#pragma once

#include "client/fwd.h"
#include "client/heroes/hero_types.h"
#include "framework/util/simple_scroller.h"
#include "screens/main/common/screen.h"

namespace UI {

class HeroItem : public SimpleCellView<HeroPtr> {
 public:
  // In place of a hero's ID, the picture that stands for any hero.
  static constexpr int kAnyHero = -1000;

  void Bind(Binder& bind) override;
  void UpdateCell(const SimpleViewHolder&, const HeroPtr& hero) override { SetData(hero); }

  void SetData(const HeroPtr& hero);
  // A placeholder, without a level.
  void SetUIDisplay(int heroDataID, GradeType gradeType, AttributeType attribute);

  HeroPtr HeroInfo;

 private:
  void ShowPortrait(std::string_view icon, GradeType grade, AttributeType element);

  Handle<Image> imgHero, imgGradeFrame, imgAttr, imgAttrBG;
  Handle<Text> txtLevel;
};

class GradeStars : public Component {
 public:
  static constexpr int kNone = -1;

  void Bind(Binder& bind) override { bind.Field("goStars", goStars); }
  void SetStars(int grade);
  void SetStars(GradeType grade) { SetStars(static_cast<int>(grade)); }

 private:
  std::vector<Handle<SceneObject>> goStars;
};

}  // namespace UI

// Asks before a hero rises in grade, showing what it gains and who is given up.
#pragma once

#include <functional>

#include "screens/main/cells/hero_item.h"

namespace UI {

// A line "before -> after".
class AttrChange : public Component {
 public:
  void Bind(Binder& bind) override;
  void Set(const FormatArg& now, const FormatArg& next);

 private:
  Handle<Text> txtNow, txtNext;
};

class HeroUpGradeInfoDialog : public SingleUiBehaviour<HeroUpGradeInfoDialog>,
                              public TakesArgs<HeroPtr, HeroList, Bound<>> {
 public:
  // `action` runs after the dialog has closed, and only if the player agreed.
  static void Show(HeroPtr hero, HeroList materials, Bound<> action) {
    ShowDialog<HeroUpGradeInfoDialog>(hero, materials, action);
  }

  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(HeroPtr hero, HeroList materials, Bound<> onAgreed) override;
  void BtnOK();

  Bound<> action;
  Handle<HeroItem> nowItem, nextItem;
  std::vector<Handle<HeroItem>> materialHeroItems;
  Handle<GradeStars> nowStars, nextStars;
  Handle<AttrChange> combat, maxLv, hp, atk, armor;
};

}  // namespace UI

// The panel of a hero's board that explains its profession, its skill or its passive skill, and the buttons for it.
#pragma once

#include "framework/util/singleton.h"
#include "screens/main/common/screen.h"

namespace UI {

class SkillItem;

enum class FourBtnTipType { None, Attr, Profession, Skill, PassiveSkill };

class FourBtnTip : public Singleton<FourBtnTip> {
 public:
  void Bind(Binder& bind) override;

  // Shows that panel. Attr has none: it opens the dialog on bonds.
  void Refresh(FourBtnTipType type);
  // Brings the open panel up to date with the board's hero.
  void RefreshTexts();

 private:
  Handle<SceneObject> goProfession, goSkill, goPassiveSkill;
  Handle<Text> txtProfession, txtProfessionDes, txtSkill, txtPassiveName, txtPassiveSkill;
  Handle<SkillItem> skillItem;
};

class FourBtn : public Component, public PointerHandler {
 public:
  void Bind(Binder& bind) override;
  void OnPointerClick() override { FourBtnTip::Ins()->Refresh(Type); }

  FourBtnTipType Type = FourBtnTipType::None;
};

}  // namespace UI

// The row of one skill, with the button that trains it. Holding the row down compares this level with the next.
#pragma once

#include "client/fwd.h"
#include "screens/main/common/screen.h"

namespace UI {

class SkillItem : public Component, public PointerHandler {
 public:
  void Bind(Binder& bind) override;

  void SetItem(SkillPtr skill);
  void RefreshItem();
  void ShowButton(bool shown) { btn->Object().SetActive(shown); }

  void OnPointerDown(Vec2) override { isPressed = IsCanDetail; }
  void OnPointerUp() override { isPressed = false; }

  bool IsCanDetail = true;

 private:
  void OnUpdate() override;
  void OnDisable() override { isPressed = false; }
  void BtnUP();
  std::string ButtonLabel() const;

  Handle<Text> txtDes, txtBtn, txtSkillInfoDes;
  Handle<Image> imgIcon, imgBG;
  Handle<Button> btn;

  SkillPtr skillInfo;
  int beforeRank = -1;
  bool isUnlock = true;
  bool isPressed = false;
  float timer = 0;  // seconds pressed
};

}  // namespace UI

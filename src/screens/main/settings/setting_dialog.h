// The settings: language, sound, notifications, and the ways to share the game and to redeem a code.
#pragma once

#include "screens/main/common/screen.h"

namespace Engine {
class Dropdown;
}

namespace UI {

class SettingDialog : public UIBehaviour {
 public:
  static void Show() { ShowDialog<SettingDialog>(); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  void Refresh();
  void OnLanguageChosen(int index);
  void BtnShare();
  void OnCDKEYClick();

  Handle<Dropdown> dropdown;
  Handle<SceneObject> goShare, goCDKEY;  // Each is a button in a row of its own.
};

}  // namespace UI

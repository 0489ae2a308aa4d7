// The player's profile: the name and the avatar of the main board, and the flag of the arena.
#pragma once

#include <functional>
#include <string>

#include "screens/main/common/screen.h"

namespace Engine {
class InputField;
}

namespace UI {

class AvatarDialog : public UIBehaviour {
 public:
  static constexpr int MaxAvatarCount = 4;  // The highest avatar number.

  static void Show() { ShowDialog<AvatarDialog>(); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  void OnEditDone(std::string name);
  void ChangeAvatar(bool isLeft);
  void BtnFaceBook();
  void ShowAvatar();

  Handle<Image> imgAvatar;
  Handle<InputField> inputField;
  Handle<SceneObject> goFaceBook;
};

using NameFlagAction = Bound<const std::string& /*name*/, int /*flag*/>;

// Changes nothing itself: `action` hears the choice when the player confirms it.
class SetNameFlagDialog : public UIBehaviour, public TakesArgs<NameFlagAction, std::string, int> {
 public:
  static void Show(NameFlagAction action, std::string name, int index) {
    ShowDialog<SetNameFlagDialog>(std::move(action), std::move(name), index);
  }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(NameFlagAction onOk, std::string name, int index) override;
  void BtnChangeFlag(int num);
  void BtnOk();

  NameFlagAction action;
  int imgIndex = 0;  // Steps without limit, either way.
  Handle<InputField> inName;
  Handle<Image> imgFlag;
};

}  // namespace UI

/*
 * Lets the player change name, avatar and flag. AvatarDialog writes each change to the player
 * module at once, while SetNameFlagDialog only collects a choice and hands it to its action on OK.
 * NameClick opens the latter with its own Refresh as that action, so Refresh both draws the label
 * and stores the name and flag.
 */
#include "screens/main/settings/profile_dialogs.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/player/player_module.h"
#include "engine/ui/input_field.h"
#include "modes/word_filter/word_filter_module.h"
#include "screens/main/account/bv_pass_ui.h"

namespace UI {
namespace {

constexpr int kFlagCount = 5;

PlayerModule& Player() { return *Client::Ins()->Player; }

// Turns any step count into a flag from 0 to 4: 7 gives 2, and -1 gives 1, because % keeps the
// sign and abs drops it. Taking the remainder first also keeps abs away from the lowest int, which
// has no positive counterpart.
int FlagAt(int index) { return std::abs(index % kFlagCount); }
void ShowFlag(Image& image, int index) { image.SetSprite(fmt::format("UI/Flag_{}", FlagAt(index))); }

// A label with the player's name, which opens the name-and-flag dialog.
class NameClick : public Component, public PointerHandler {
 public:
  void Bind(Binder& bind) override { bind.Field("txtName", txtName); }

  void OnPointerClick() override {
    SetNameFlagDialog::Show({*this, &NameClick::Refresh}, Player().Name(), Player().FlagIndex());
  }

 private:
  // The values written back here are the ones just read, so enabling the label serves to draw it.
  void OnEnable() override { Refresh(Player().Name(), Player().FlagIndex()); }

  void Refresh(const std::string& name, int imgIndex) {
    txtName->SetText(name);
    Player().SetName(name);
    Player().SetFlagIndex(imgIndex);
  }

  Handle<Text> txtName;
};

}  // namespace

void AvatarDialog::Bind(Binder& bind) {
  bind.Field("imgAvatar", imgAvatar);
  bind.Field("inputField", inputField);
  bind.Field("goFaceBook", goFaceBook);
  bind.Action("OnEditDone", &AvatarDialog::OnEditDone);
  bind.Action("ChangeAvatar", &AvatarDialog::ChangeAvatar);
  bind.Action("BtnFaceBook", &AvatarDialog::BtnFaceBook);
}

void AvatarDialog::OnUIShow(const UIArgs& /*args*/) {
  inputField->SetText(Player().Name());
  goFaceBook->SetActive(Client::Ins()->Config.SupportFeedback);
  ShowAvatar();
}

void AvatarDialog::OnEditDone(std::string name) {
  if (!name.empty()) {
    std::string filtered;
    Client::Ins()->WordFilter->Filter(name, filtered);
    Player().SetName(filtered);
  }
  // Read back from the player, so the field shows the filtered name that was stored, or the former
  // name after an empty entry.
  inputField->SetText(Player().Name());
}

void AvatarDialog::ChangeAvatar(bool isLeft) {
  const int index = Player().AvatarIndex();
  // Stops at the ends instead of wrapping. The maximum is itself a valid number: with 4, a step
  // right from 3 is allowed and one from 4 is not, which makes five avatars, 0 to 4.
  if (isLeft ? index <= 0 : index >= MaxAvatarCount) return;
  Player().SetAvatarIndex(isLeft ? index - 1 : index + 1);
  ShowAvatar();
}

void AvatarDialog::BtnFaceBook() { BVPassUI::Show(Client::Ins()->Config.BrivoAppID, {}, BVPassUIType::About); }

void AvatarDialog::ShowAvatar() { imgAvatar->SetSprite(fmt::format("Avatar/{}", Player().AvatarIndex())); }

void SetNameFlagDialog::Bind(Binder& bind) {
  bind.Field("inName", inName);
  bind.Field("imgFlag", imgFlag);
  bind.Action("BtnChangeFlag", &SetNameFlagDialog::BtnChangeFlag);
  bind.Action("BtnOk", &SetNameFlagDialog::BtnOk);
}

void SetNameFlagDialog::OnUIShowArgs(NameFlagAction onOk, std::string name, int index) {
  action = std::move(onOk);
  inName->SetText(name);
  imgIndex = index % kFlagCount;  // Keeps a damaged save from overflowing as the player steps.
  ShowFlag(*imgFlag, imgIndex);
}

void SetNameFlagDialog::BtnChangeFlag(int num) {
  imgIndex += num;
  ShowFlag(*imgFlag, imgIndex);
}

void SetNameFlagDialog::BtnOk() {
  // A press that arrives once the dialog is no longer open is dropped, so the action does not run
  // again for it.
  if (!IsOpen()) return;
  // The running count is reduced to a flag number here, so the action does not see raw steps: -6
  // is passed on as 1.
  action(inName->Value(), FlagAt(imgIndex));
  Close();
}

const ComponentType<NameClick> kNameClick("NameClick");
const ComponentType<AvatarDialog> kAvatarDialog("AvatarDialog");
const ComponentType<SetNameFlagDialog> kSetNameFlagDialog("SetNameFlagDialog");

}  // namespace UI

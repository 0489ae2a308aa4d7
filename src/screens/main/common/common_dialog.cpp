/*
 * Fills a dialog from its request and later runs the action that matches the answer. The request
 * is kept as a member because the answer comes long after the dialog is shown. Every variant
 * shares this code and differs in its template and its static helpers.
 */
#include "screens/main/common/common_dialog.h"

#include "client/start/mod_menu.h"

namespace UI {
namespace {

void ShowIfAny(SceneObject& control, Text& label, const std::string& text) {
  control.SetActive(!text.empty());
  label.SetText(text);
}

}  // namespace

void ConfirmDialogBase::Bind(Binder& bind) {
  bind.Field("BtnCancel", btnCancel);
  bind.Field("BtnConfirm", btnConfirm);
  bind.Field("CancelText", cancelText);
  bind.Field("ConfirmText", confirmText);
  bind.Field("ContentText", contentText);
  bind.Optional("TitleText", titleText);
  bind.Action("OnAnswer", &ConfirmDialogBase::OnAnswer);
}

void ConfirmDialogBase::OnUIShowArgs(ConfirmRequest shown) {
  request = std::move(shown);
  // The title is bound as optional, so a template may lack it, and the label itself is what gets
  // hidden. For the buttons it is the whole button, not just its text.
  if (titleText) ShowIfAny(titleText->Object(), *titleText, request.Title);
  ShowIfAny(contentText->Object(), *contentText, request.Content);
  ShowIfAny(*btnConfirm, *confirmText, request.ConfirmText);
  ShowIfAny(*btnCancel, *cancelText, request.CancelText);
}

void ConfirmDialogBase::OnAnswer(bool confirmed) {
  // Drops an answer that arrives after closing, so a second tap cannot run an action again.
  if (!IsOpen()) return;
  // Closes first because an action may open a dialog itself, as the retry in the quit question
  // does.
  Close();
  (confirmed ? request.ConfirmAction : request.CancelAction)();
}

void WaitingDialog::Show() { ModMenu::Ins()->Overlay({"UI/Menu/WaitingDialog"}); }

const ComponentType<CommonDialog> kCommonDialog("CommonDialog");
const ComponentType<CommonBtnIconDialog> kCommonBtnIconDialog("CommonBtnIconDialog");
const ComponentType<WaitingDialog> kWaitingDialog("WaitingDialog");

}  // namespace UI

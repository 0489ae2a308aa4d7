// The modal dialogs that any screen may open: a question or a notice, and the wait for an answer from outside.
#pragma once

#include <string>

#include "screens/main/common/screen.h"

namespace UI {

// An empty text hides its label or its button. The dialog has closed by the time an action runs.
struct ConfirmRequest {
  std::string Title, Content, ConfirmText, CancelText;
  Bound<> ConfirmAction, CancelAction;
};

class ConfirmDialogBase : public UIBehaviour, public TakesArgs<ConfirmRequest> {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(ConfirmRequest shown) override;
  void OnAnswer(bool confirmed);

  ConfirmRequest request;
  Handle<SceneObject> btnCancel, btnConfirm;
  Handle<Text> cancelText, confirmText, contentText, titleText;
};

template <class Dialog>
class ConfirmDialog : public ConfirmDialogBase {
 public:
  using Action = Bound<>;
  using Words = const std::string&;

  static void Show(Words title, Words content, Words confirmText, Words cancelText, Action confirm, Action cancel) {
    ShowModal<Dialog>(ConfirmRequest{title, content, confirmText, cancelText, std::move(confirm), std::move(cancel)});
  }
  static void Alert(Words content, Action confirm) {
    Alert(LocalizedUtil::T("UI_COMMONBTNICONDIALOG"), content, LocalizedUtil::T("UI_COMMONBTNICONDIALOG_1"), confirm);
  }
  static void Alert(Words title, Words content, Words confirmText, Action confirm = {}) {
    Show(title, content, confirmText, "", confirm, {});
  }
  static void Confirm(Words title, Words content, Action confirm, Action cancel) {
    Show(title, content, LocalizedUtil::T("UI_COMMONBTNICONDIALOG_1"), LocalizedUtil::T("UI_SELLHEROITEM_ONDROP_4"),
         confirm, cancel);
  }
  static void Confirm(Words title, Words content, Words confirmText, Words cancelText, Action confirm, Action cancel) {
    Show(title, content, confirmText, cancelText, confirm, cancel);
  }
};

class CommonDialog : public ConfirmDialog<CommonDialog> {};

// The same, with icons on its buttons.
class CommonBtnIconDialog : public ConfirmDialog<CommonBtnIconDialog> {};

// Blocks the screen until whoever opened it closes it.
class WaitingDialog : public SingleUiBehaviour<WaitingDialog> {
 public:
  static void Show();
};

}  // namespace UI

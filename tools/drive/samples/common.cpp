/*
 * Pairs the names of a tip, two confirmation dialogs and the waiting dialog with functions that
 * show them.
 */
#include "client/tips/common_tip.h"
#include "drive/samples.h"
#include "screens/main/common/common_dialog.h"

namespace Drive {
namespace {

using namespace UI;

// Both dialogs have a Confirm with the same shape, so one template serves them; one localized text
// fills both text arguments.
template <class Dialog>
void Ask() {
  const std::string notice = LocalizedUtil::T("UI_COMMONBTNICONDIALOG");
  Dialog::Confirm(notice, notice, {}, {});
}

const Sample kTip("UI/CommonTip", [] { ShowTip("UI_COMMONBTNICONDIALOG"); });
const Sample kQuestion("UI/CommonDialog", Ask<CommonDialog>);
const Sample kIconQuestion("UI/CommonBtnIconDialog", Ask<CommonBtnIconDialog>);
const Sample kWaiting("UI/Menu/WaitingDialog", WaitingDialog::Show);

}  // namespace
}  // namespace Drive

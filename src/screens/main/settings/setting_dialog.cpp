/*
 * Shows the current language and the rows for sharing and redeeming a code that the configuration
 * supports. Choosing a language does not touch the open screens: the choice is saved and the game
 * restarts behind a fade. The share and code buttons just pass the request on.
 */
#include "screens/main/settings/setting_dialog.h"

#include <algorithm>

#include "client/client.h"
#include "client/defines.h"
#include "engine/ui/dropdown.h"
#include "framework/localisation/localization.h"
#include "framework/save_store/saved.h"
#include "platform/native/native_module.h"
#include "screens/main/common/black.h"
#include "screens/modes/shop/redeem_code_dialog.h"

namespace UI {
namespace {

constexpr float kFadeSeconds = 0.35f;

}  // namespace

void SettingDialog::Bind(Binder& bind) {
  bind.Field("dropdown", dropdown);
  bind.Field("goShare", goShare);
  bind.Field("goCDKEY", goCDKEY);
  bind.Action("OnLanguageChosen", &SettingDialog::OnLanguageChosen);
  bind.Action("BtnShare", &SettingDialog::BtnShare);
  bind.Action("OnCDKEYClick", &SettingDialog::OnCDKEYClick);
}

void SettingDialog::OnUIShow(const UIArgs& /*args*/) {
  Refresh();
  const ClientConfig& config = Client::Ins()->Config;
  // The parent is the button's whole row, so an unsupported feature leaves no empty row behind.
  goShare->Parent()->SetActive(config.SupportShare);
  goCDKEY->Parent()->SetActive(config.SupportCDKey);
}

void SettingDialog::Refresh() {
  // The dropdown works with positions in Defines::Languages, the third language being 2.
  // OnLanguageChosen looks its index up in the same list, so the dropdown's options must keep that
  // order.
  const auto current =
      std::find(Defines::Languages.begin(), Defines::Languages.end(), LanguageName(Localization::Language()));
  dropdown->SetValue(static_cast<int>(current - Defines::Languages.begin()));
}

void SettingDialog::OnLanguageChosen(int index) {
  // Saved before the fade starts, because the restart happens in the fade's callback. `at` throws
  // on an index outside the list, so nothing is saved or restarted then.
  WriteSaved(Defines::SettingLanguage, std::string(Defines::Languages.at(index)));
  Black::FadeOutIn(kFadeSeconds, [] { Client::Ins()->RestartGame(); });
}

void SettingDialog::BtnShare() {
  Client& client = *Client::Ins();
  client.Native->Share(LocalizedUtil::T("UI_SETTINGDIALOG_BTNSHARE"), Defines::ShareAssetsImage,
                       client.Config.ShareURL);
}

void SettingDialog::OnCDKEYClick() { RedeemCodeDialog::Show(); }

const ComponentType<SettingDialog> kSettingDialog("SettingDialog");

}  // namespace UI

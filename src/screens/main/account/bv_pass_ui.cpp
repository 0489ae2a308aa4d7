/*
 * Runs the account screen, whose login, registration, password, card and about pages share one
 * object, and the dialog that shows an address as a QR code. The checks of account_rules look at
 * typed input first; what passes goes to BVPassLogin, and AwaitLogin builds the answer that all
 * three ways of logging in share. A successful login is kept in loginData and either closes the
 * screen or leads to the card page. The caller of Show hears the result when DoClose runs, not
 * when the login itself succeeds.
 */
#include "screens/main/account/bv_pass_ui.h"

#include "client/client.h"
#include "client/start/mod_menu.h"
#include "engine/core/log.h"
#include "engine/net/url_opener.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/input_field.h"
#include "framework/localisation/localization.h"
#include "framework/util/qr_generator.h"
#include "platform/account/bv_pass_login.h"
#include "platform/native/native_module.h"
#include "screens/main/account/account_rules.h"
#include "screens/main/account/wait_tip.h"

namespace UI {
namespace {

BVPassLogin& Pass() { return BVPassLogin::Get(); }
const ClientConfig& Config() { return Client::Ins()->Config; }

// Matches parts of the name, with case: a channel that contains "base" or "google" anywhere is no
// partner.
bool IsPartnerChannel() {
  const std::string& channel = Config().TypeName;
  return channel.find("base") == std::string::npos && channel.find("google") == std::string::npos;
}

// An address longer than a QR code can hold leaves the picture empty. The error gives only the length, since the
// address may carry a login.
void ShowQRCode(RawImage& image, const std::string& address) {
  Log::Contain("The address's QR code", [&] { image.SetTexture(QRGenerator::EncodeString(address)); });
}

// The name and password typed on one page are there on the other; a field left empty keeps what it had.
void CarryOver(const InputField& from, InputField& to) {
  if (!from.Value().empty()) to.SetText(from.Value());
}

// Shows the tip and returns true if there is a fault, so a caller can leave at once and send
// nothing.
bool Refuses(const InputFault& fault) {
  if (fault) TipDisplay::Get().Show(*fault);
  return fault.has_value();
}

}  // namespace

void BVPassUI::Show(const std::string& brivoAppID, HostCallback onLogin, BVPassUIType type, OnShown onCallBack) {
  Pass().SetAppID(brivoAppID);
  // The arguments are packed in the order in which OnUIShowArgs takes them.
  ModMenu::Ins()->Overlay({"UI/BVPass"}, PackArgs(std::move(onLogin), type, std::move(onCallBack)));
}

void BVPassUI::Bind(Binder& bind) {
  bind.Field("goLogin", goLogin);
  bind.Field("goRegister", goRegister);
  bind.Field("goFindPassword", goFindPassword);
  bind.Field("goBindCard", goBindCard);
  bind.Field("goAbout", goAbout);
  bind.Field("goFindPasswordButton", goFindPasswordButton);
  bind.Field("goArgeementTip", goArgeementTip);
  bind.Field("goFeedBackBtn", goFeedBackBtn);
  bind.Field("goToLogin", goToLogin);
  bind.Field("txtSignedIn", txtSignedIn);
  bind.Field("goCNs", goCNs);
  bind.Field("goENs", goENs);
  bind.Field("inpLoginUserName", inpLoginUserName);
  bind.Field("inpLoginPassword", inpLoginPassword);
  bind.Field("inpRegisterUserName", inpRegisterUserName);
  bind.Field("inpRegisterPassword", inpRegisterPassword);
  bind.Field("inpRegisterCheck", inpRegisterCheck);
  bind.Field("inpCardName", inpCardName);
  bind.Field("inpCardID", inpCardID);
  bind.Field("togLoginCheck", togLoginCheck);
  bind.Field("togRegiserCheck", togRegiserCheck);
  bind.Field("imgQRCode", imgQRCode);
  bind.Field("txtTip", txtTip);
  bind.Field("txtVersion", txtVersion);
  bind.Field("txtNotice", txtNotice);
  bind.Action("ShowLogin", &BVPassUI::ShowLogin);
  bind.Action("ShowRegister", &BVPassUI::ShowRegister);
  bind.Action("DoQuickLogin", &BVPassUI::DoQuickLogin);
  bind.Action("DoLogin", &BVPassUI::DoLogin);
  bind.Action("DoRegister", &BVPassUI::DoRegister);
  bind.Action("DoFindPassword", &BVPassUI::DoFindPassword);
  bind.Action("DoBindCard", &BVPassUI::DoBindCard);
  bind.Action("DoFeedBack", &BVPassUI::DoFeedBack);
  bind.Action("DoTerms", &BVPassUI::DoTerms);
  bind.Action("DoPrivacy", &BVPassUI::DoPrivacy);
  bind.Action("DoClose", &BVPassUI::DoClose);
}

void BVPassUI::OnUIShowArgs(HostCallback onLogin, BVPassUIType type, OnShown onCallBack) {
  OnLogin = std::move(onLogin);
  // Runs before the page is filled in, so whatever it changes in the fields set below is
  // overwritten.
  if (onCallBack) onCallBack(*this);

  goFindPasswordButton->SetActive(Config().SupportQRCode && IsPartnerChannel());
  txtTip->Object().SetActive(Config().TVMode);
  txtTip->SetText(LocalizedUtil::T(BVPassLogin::LoginTip));
  const bool inChinese = Localization::Language() == LanguageEnum::zh;
  // Each language group is switched both ways, so exactly one side is active whatever state the
  // objects were in before.
  for (const auto& group : goCNs) group->SetActive(inChinese);
  for (const auto& group : goENs) group->SetActive(!inChinese);

  inpLoginUserName->SetText(Pass().Username.Get());
  inpLoginPassword->SetText(Pass().Password.Get());
  txtVersion->SetText("v" + Config().Version);
  txtNotice->SetText(LocalizedUtil::T("UI_BVPASSUI_NOTICE", WallClock::LocalNow().Year));
  ShowUI(type);
}

// Switches pages: at most one of the five is active afterwards. Both agreement boxes go back to
// the last accepted state, so a tick that was not yet acted on is lost with the change of page.
void BVPassUI::ShowUI(BVPassUIType type) {
  togLoginCheck->SetOn(Pass().UserAgree);
  togRegiserCheck->SetOn(Pass().UserAgree);
  goLogin->SetActive(type == BVPassUIType::Login);
  goRegister->SetActive(type == BVPassUIType::Register);
  goFindPassword->SetActive(type == BVPassUIType::FindPassword);
  goBindCard->SetActive(type == BVPassUIType::BindCard);
  goAbout->SetActive(type == BVPassUIType::About);
  // A login of this run has a token; the page then says whose it is instead of offering another.
  const bool isSignedIn = !Pass().Token.empty();
  // The login controls and the signed-in line exclude each other, so both are set on each change
  // of page.
  goToLogin->SetActive(!isSignedIn);
  txtSignedIn->Object().SetActive(isSignedIn);
  if (isSignedIn) txtSignedIn->SetText(LocalizedUtil::T("UI_BVPASSUI_SIGNED_IN", Pass().Username.Get()));
}

void BVPassUI::ShowLogin() {
  // Only a visit that comes from the registration page carries its fields over; from another page,
  // old text there would replace what the login fields hold. The test has to come before ShowUI,
  // which hides the registration page.
  if (goRegister->IsActiveInScene()) {
    CarryOver(*inpRegisterUserName, *inpLoginUserName);
    CarryOver(*inpRegisterPassword, *inpLoginPassword);
  }
  ShowUI(BVPassUIType::Login);
}

void BVPassUI::ShowRegister() {
  CarryOver(*inpLoginUserName, *inpRegisterUserName);
  CarryOver(*inpLoginPassword, *inpRegisterPassword);
  ShowUI(BVPassUIType::Register);
  goArgeementTip->SetActive(IsPartnerChannel());
}

void BVPassUI::DoQuickLogin() { Pass().QuickLogin(AwaitLogin()); }

// Login asks only for the agreement and for two fields that aren't empty. The patterns belong to
// registration: the name "abc" is sent from here, but DoRegister refuses it, as a new name needs 6
// to 16 characters.
void BVPassUI::DoLogin() {
  const bool agreed = togLoginCheck->IsOn();
  const std::string username = inpLoginUserName->Value();
  const std::string password = inpLoginPassword->Value();
  if (Refuses(CheckLogin(agreed, username, password))) {
    // A field left empty puts the page back as it opened, with the agreement box as last accepted.
    if (agreed) ShowUI(BVPassUIType::Login);
    // Without the agreement the page stays as it is, with what was typed still in its fields.
    return;
  }
  Pass().Login(username, password, AwaitLogin());
}

void BVPassUI::DoRegister() {
  const std::string username = inpRegisterUserName->Value();
  const std::string password = inpRegisterPassword->Value();
  // The repeated password is only compared here and isn't sent on.
  if (Refuses(CheckRegistration(togRegiserCheck->IsOn(), username, password, inpRegisterCheck->Value()))) return;
  Pass().Register(username, password, AwaitLogin());
}

// The wait indicator goes and the agreement counts whatever became of the page; only the page's own step waits for it.
BVPassLogin::LoginAnswer BVPassUI::AwaitLogin() {
  // Building the answer already shows the indicator, so AwaitLogin should be called only as a
  // request is made: nothing but that request's answer hides it again.
  WaitTip::Show();
  // Bound to the page, so a login that is answered after the page has gone changes no page.
  const Bound<const HostAnswer&> loggedIn(*this, [this](const HostAnswer& result) {
    // Kept until DoClose, because the card page may still come between the login and the caller's
    // answer.
    loginData = result;
    // An account that has its card bound is finished here; the others go to the card page first.
    Pass().isBindCard ? DoClose() : ShowUI(BVPassUIType::BindCard);
  });
  // Owned by the client, which outlasts the page, so that the indicator is hidden even if the page
  // is closed during the request.
  return {*Client::Ins(), [loggedIn](const HostAnswer& result) {
            WaitTip::Hide();
            Pass().UserAgree = true;
            // After a failed login the page stays open for another try, and the caller has heard
            // nothing yet.
            if (result) loggedIn(result);
          }};
}

void BVPassUI::DoBindCard() {
  if (Refuses(CheckCard(inpCardName->Value(), inpCardID->Value()))) return;
  // The tip is told even once the screen has closed; the screen itself is closed only while it is open.
  Pass().BindCard(inpCardName->Value(), inpCardID->Value(),
                  {*Client::Ins(), [closed = Bound<>(*this, &BVPassUI::DoClose)](bool bound) {
                     // A refused card leaves the page open with its fields, so the player can
                     // correct them.
                     if (!bound) return;
                     ShowTip("UI_BVPASSUI_DOBINDCARD_4");
                     closed();
                   }});
}

void BVPassUI::DoFindPassword() {
  // In television mode the address is shown as a code to scan instead of being opened on the
  // device.
  if (Config().TVMode) {
    ShowUI(BVPassUIType::FindPassword);
    ShowQRCode(*imgQRCode, BVPassLogin::FindPassword());
  } else {
    OpenUrl(BVPassLogin::FindPassword());
  }
}

void BVPassUI::DoFeedBack() { Client::Ins()->Native->OpenNativeView(Config().FeedbackURL); }
void BVPassUI::DoTerms() { Client::Ins()->Native->OpenNativeView(BVPassLogin::UserAgreement()); }
void BVPassUI::DoPrivacy() { Client::Ins()->Native->OpenNativeView(BVPassLogin::Privacy()); }

// Closing the card page without binding still answers with the login that came before it, since
// loginData is already set.
void BVPassUI::DoClose() {
  Answer(loginData);
  Close();
}

// Empties OnLogin before calling it, so the caller is answered at most once, even if the callback
// itself leads to another close.
void BVPassUI::Answer(const HostAnswer& result) {
  if (const HostCallback onLogin = std::exchange(OnLogin, {})) onLogin(result);
}

void QRCodeDialog::Bind(Binder& bind) {
  bind.Field("imgQRCode", imgQRCode);
  bind.Field("goUnopened", goUnopened);
  bind.Field("txtAddress", txtAddress);
}

void QRCodeDialog::OnUIShowArgs(std::string url, bool isUnopened) {
  ShowQRCode(*imgQRCode, url);
  goUnopened->SetActive(isUnopened);
  // For a page that could not be opened the address is also written out, and can be read even
  // where it is too long for a code and the picture stays empty.
  txtAddress->Object().SetActive(isUnopened);
  txtAddress->SetText(url);
}

// Anything that isn't a web address gets a tip instead of a code.
void ShowUnopenedPage(const std::string& url) {
  if (IsWebAddress(url)) return QRCodeDialog::ShowUnopened(url);
  ShowTip("UI_QRCODEDIALOG_NO_PAGE");
}

const ComponentType<BVPassUI> kBVPassUI("BVPassUI");
const ComponentType<QRCodeDialog> kQRCodeDialog("QRCodeDialog");

}  // namespace UI

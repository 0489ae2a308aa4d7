// The account service's dialog, with its five pages, and the QR code that stands in for a browser on a television.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/account/bv_pass_login.h"
#include "platform/platform_screens.h"
#include "screens/main/common/screen.h"

namespace Engine {
class InputField;
}

namespace UI {

class BVPassUI : public UIBehaviour, public TakesArgs<HostCallback, BVPassUIType, std::function<void(BVPassUI&)>> {
 public:
  using OnShown = std::function<void(BVPassUI&)>;

  // `onLogin` hears exactly once, however the dialog closes: the login, or nothing. Either callback may be empty.
  static void Show(const std::string& brivoAppID, HostCallback onLogin, BVPassUIType type, OnShown onCallBack = {});

  void Bind(Binder& bind) override;
  void ShowUI(BVPassUIType type);
  void HideFeedBackBtn() { goFeedBackBtn->SetActive(false); }

 private:
  void OnUIShowArgs(HostCallback onLogin, BVPassUIType type, OnShown onCallBack) override;
  void OnUIClosed() override { Answer(std::nullopt); }

  void ShowLogin();
  void ShowRegister();
  void DoQuickLogin();
  void DoLogin();
  void DoRegister();
  void DoFindPassword();
  void DoBindCard();
  void DoFeedBack();
  void DoTerms();
  void DoPrivacy();
  void DoClose();

  // Shows the wait indicator, and returns the handler of the request that follows.
  BVPassLogin::LoginAnswer AwaitLogin();
  void Answer(const HostAnswer& result);

  HostCallback OnLogin;
  HostAnswer loginData;
  Handle<SceneObject> goLogin, goRegister, goFindPassword, goBindCard, goAbout;
  Handle<SceneObject> goFindPasswordButton, goArgeementTip, goFeedBackBtn, goToLogin;
  std::vector<Handle<SceneObject>> goCNs, goENs;
  Handle<InputField> inpLoginUserName, inpLoginPassword;
  Handle<InputField> inpRegisterUserName, inpRegisterPassword, inpRegisterCheck;
  Handle<InputField> inpCardName, inpCardID;
  Handle<Toggle> togLoginCheck, togRegiserCheck;
  Handle<RawImage> imgQRCode;
  Handle<Text> txtTip, txtVersion, txtNotice, txtSignedIn;
};

class QRCodeDialog : public UIBehaviour, public TakesArgs<std::string, bool> {
 public:
  static void Show(std::string url) { ShowDialog<QRCodeDialog>(std::move(url), false); }
  // For a page that this device could not open: it says so, and gives the address to type as well.
  static void ShowUnopened(std::string url) { ShowDialog<QRCodeDialog>(std::move(url), true); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(std::string url, bool isUnopened) override;

  Handle<RawImage> imgQRCode;
  Handle<SceneObject> goUnopened;
  Handle<Text> txtAddress;
};

// Where a page could not be opened: its address on a QR code, or a tip for a page that has no address here.
void ShowUnopenedPage(const std::string& url);

}  // namespace UI

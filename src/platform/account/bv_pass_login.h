// The client of the maker's account service. A failure is shown as a tip before its callback hears of it. No log line
// holds a password, a token, a legal name or a card number.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/net/web_request.h"
#include "framework/save_store/saved.h"
#include "platform/native/native_delegate.h"

namespace GameClient {

class BVPassLogin {
 public:
  static constexpr std::string_view BVPASS_VERSION = "1000000";
  // The key of the age notice shown on the account screen in television mode.
  static constexpr std::string_view LoginTip = "GAMECLIENT_BVPASSLOGIN_LOGINTIP";

  static BVPassLogin& Get();

  void SetAppID(std::string appID) { AppID = std::move(appID); }

  // `cb` gets {"type", "appid", "openid", "token"}, or nothing. Success saves the credentials that the service sends.
  // QuickLogin and Register show the wait indicator and leave it to the caller to hide.
  using LoginAnswer = Bound<const HostAnswer&>;
  void QuickLogin(LoginAnswer cb);
  void Login(const std::string& username, const std::string& password, LoginAnswer cb);
  void Register(const std::string& username, const std::string& password, LoginAnswer cb);
  // Answers nothing, at once, unless both a user name and a password are saved.
  void AutoLogin(LoginAnswer cb);

  void BindCard(const std::string& cardName, const std::string& cardID, Bound<bool> cb);

  // The addresses of the service's pages.
  static std::string FindPassword();
  static std::string UserAgreement();
  static std::string Privacy();
  // In the browser; in television mode as a QR code.
  void OpenUserCenter() const;

  std::string AppID;
  std::string OpenID;
  std::string Token;
  bool isBindCard = false;
  Saved<std::string> Username{"BVPass_Username"};
  Saved<std::string> Password{"BVPass_Password"};
  Saved<bool> UserAgree{"BVPass_UserAgree"};

 private:
  std::string DescribeClient() const;
  void RequestLogin(std::string_view operation, WebFields form, LoginAnswer cb);
  HostAnswer RequestCallback(const std::string& error, const WebRequest& response);
};

}  // namespace GameClient

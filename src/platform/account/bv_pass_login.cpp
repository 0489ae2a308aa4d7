#include "platform/account/bv_pass_login.h"

#include "client/client.h"
#include "client/tips/show_tip.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/net/url_opener.h"
#include "framework/game_centre/service_addresses.h"
#include "framework/update/http_manager.h"
#include "framework/util/outside_text.h"
#include "platform/native/native_module.h"
#include "platform/platform_screens.h"

namespace GameClient {
namespace {

std::string Address(std::string_view page) {
  return ServiceAddresses::Get().Account + "/ucenter/user/" + std::string(page);
}

std::string UserCenterAddress(const JObject& data) {
  return ServiceAddresses::Get().UserCentre + "/user/my.html?data=" + PercentEncode(data.ToString());
}

// The client owns each answer: a login or a card bound at the service is kept whatever became of the page that asked.
void Post(std::string_view operation, const WebFields& form,
          std::function<void(const std::string& error, const WebRequest& response)> onResponse) {
  HttpManager::SimplePost(Address(operation), form, {*Client::Ins(), std::move(onResponse)});
}

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
  if (Client::Ins()->Config.Log) Log::Info("[BVPass] {}", fmt::format(format, std::forward<Args>(args)...));
}

std::string Masked(std::string_view text) { return std::string(Utf8::Length(text), '*'); }

void BlankSecrets(const JToken& node) {
  for (const JToken& child : node.OptCollection()) BlankSecrets(child);
  if (!node.IsObject()) return;
  for (const char* secret : {"password", "token", "cardname", "cardid"}) {
    if (node[secret].IsValid()) node.AsObject().Set(secret, "");
  }
}

JObject WithoutSecrets(const JObject& json) {
  JObject copy = json.Copy();
  BlankSecrets(copy);
  return copy;
}

constexpr size_t kMaxCredentialBytes = 1024;

bool IsSuccess(const JObject& reply) { return reply["code"].OptInteger(-1) == 0; }

std::optional<std::string> MessageOf(const JObject& reply) {
  const std::optional<std::string> message = reply["msg"].GetString();
  return message ? std::optional(OutsideText(*message)) : std::nullopt;
}

}  // namespace

BVPassLogin& BVPassLogin::Get() { return PerRun<BVPassLogin>(); }

void BVPassLogin::QuickLogin(LoginAnswer cb) {
  Trace("QuickLogin: {}", DescribeClient());
  PlatformScreens::Get().ShowWait();
  RequestLogin("login_with_visitor", {}, std::move(cb));
}

void BVPassLogin::Login(const std::string& username, const std::string& password, LoginAnswer cb) {
  Trace("Login: {} Username={}", DescribeClient(), OutsideText(username));  // saved from the service
  RequestLogin("login_with_username", {{"username", username}, {"pwd", password}}, std::move(cb));
}

void BVPassLogin::Register(const std::string& username, const std::string& password, LoginAnswer cb) {
  Trace("Register: {} Username={}", DescribeClient(), OutsideText(username));
  PlatformScreens::Get().ShowWait();
  RequestLogin("register_with_username", {{"username", username}, {"pwd", password}}, std::move(cb));
}

void BVPassLogin::AutoLogin(LoginAnswer cb) {
  if (Username.Get().empty() || Password.Get().empty()) return cb(std::nullopt);
  Login(Username, Password, std::move(cb));
}

std::string BVPassLogin::DescribeClient() const {
  return fmt::format("AppID={} Device={} Version={}", AppID, NativeModule::GetDeviceID(), BVPASS_VERSION);
}

void BVPassLogin::RequestLogin(std::string_view operation, WebFields form, LoginAnswer cb) {
  form.insert(form.end(),
              {{"appid", AppID}, {"device", NativeModule::GetDeviceID()}, {"version", std::string(BVPASS_VERSION)}});
  Post(operation, form, [this, cb](const std::string& error, const WebRequest& response) {
    const HostAnswer result = RequestCallback(error, response);
    cb(result);
  });
}

HostAnswer BVPassLogin::RequestCallback(const std::string& error, const WebRequest& response) {
  if (!error.empty()) {
    Trace("RequestCallback: {}", error);
    ShowTip("GAMECLIENT_BVPASSLOGIN_REQUESTCALLBACK_1");
    return std::nullopt;
  }
  const JReply read = JReply::Read(response.Text());
  if (!read.Fault.empty()) {
    Log::Error("[BVPass] Refused the reply, which is {}", read.Fault);
    ShowTip("GAMECLIENT_BVPASSLOGIN_REQUESTCALLBACK_1");
    return std::nullopt;
  }
  const JObject reply = read.Object.value_or(JObject());
  Trace("OnLogin: {}", OutsideText(WithoutSecrets(reply).ToString()));
  if (!IsSuccess(reply)) {
    TipDisplay::Get().Show(MessageOf(reply).value_or(LocalizedUtil::T("GAMECLIENT_BVPASSLOGIN_REQUESTCALLBACK")));
    return std::nullopt;
  }
  const JObject data = reply["data"].OptObject();
  // Saved, and sent again at every start: a longer one is no credential the service hands out.
  for (const char* name : {"username", "password", "open_id", "token"}) {
    if (data[name].OptString().size() > kMaxCredentialBytes) {
      Log::Error("[BVPass] Refused the login, since its {} is longer than {} bytes", name, kMaxCredentialBytes);
      ShowTip("GAMECLIENT_BVPASSLOGIN_REQUESTCALLBACK");
      return std::nullopt;
    }
  }
  if (data["username"].IsString()) Username = data["username"].AsString();
  if (data["password"].IsString()) Password = data["password"].AsString();
  OpenID = data["open_id"].GetString().value_or("");
  Token = data["token"].GetString().value_or("");
  isBindCard = data["id_card"].OptBool();
  return JObject{{"type", "brivo"}, {"appid", AppID}, {"openid", OpenID}, {"token", Token}};
}

void BVPassLogin::BindCard(const std::string& cardName, const std::string& cardID, Bound<bool> cb) {
  Trace("BindCard: CardName={} CardID={}", Masked(cardName), Masked(cardID));
  PlatformScreens::Get().ShowWait();
  const WebFields form{{"cardname", cardName}, {"cardid", cardID}, {"token", Token}};
  Post("bind_card", form, [this, cb](const std::string& error, const WebRequest& response) {
    PlatformScreens::Get().HideWait();
    const JReply read = JReply::Read(response.Text());
    const JObject reply = read.Object.value_or(JObject());
    const std::string fault = error.empty() ? read.Fault : error;
    isBindCard = fault.empty() && IsSuccess(reply);
    if (!read.Fault.empty()) Log::Error("[BVPass] Refused the reply, which is {}", read.Fault);
    if (!fault.empty()) {
      Trace("BindCard Error: {}", fault);
      TipDisplay::Get().Show(OutsideText(fault));
    } else {
      Trace("BindCard: {}", OutsideText(WithoutSecrets(reply).ToString()));
      if (!isBindCard)
        TipDisplay::Get().Show(MessageOf(reply).value_or(LocalizedUtil::T("GAMECLIENT_BVPASSLOGIN_BINDCARD")));
    }
    cb(isBindCard);
  });
}

std::string BVPassLogin::FindPassword() { return Address("reset_password.html"); }
std::string BVPassLogin::UserAgreement() { return Address("license.html"); }
std::string BVPassLogin::Privacy() { return Address("privacy.html"); }

void BVPassLogin::OpenUserCenter() const {
  const JObject data{{"appid", AppID},
                     {"device", NativeModule::GetDeviceID()},
                     {"openid", OpenID},
                     {"token", Token},
                     {"username", Username.Get()},
                     {"redirect", false}};
  Trace("OpenUserCenter: Url={}", OutsideText(UserCenterAddress(WithoutSecrets(data))));
  if (Client::Ins()->Config.TVMode) return PlatformScreens::Get().ShowQRCode(UserCenterAddress(data));
  OpenUrl(UserCenterAddress(data));
}

}  // namespace GameClient

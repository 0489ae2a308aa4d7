#include "platform/native/native_module.h"

#include "client/client.h"
#include "engine/core/log.h"
#include "framework/save_store/saved.h"
#include "platform/account/login_module.h"
#include "platform/native/host_link.h"

namespace GameClient {
namespace {

constexpr std::string_view kDeviceIdKey = "UDID";
// What a phone reports when its owner has opted out of being identified.
constexpr std::string_view kZeroDeviceId = "00000000-0000-0000-0000-000000000000";

HostValue Call(std::string_view function, const HostArgs& args = {}) { return HostLink::Get().Call(function, args); }

HostRef ToJavaObject(const JToken& value) {
  const auto make = [](const char* className, std::string text) {
    return Bridge::Get().NewObject(className, {std::move(text)});
  };
  if (value.IsString()) return make("java.lang.String", value.AsString());
  if (value.IsBool()) return make("java.lang.Boolean", ToText(value.AsBool()));
  if (value.IsArray()) return make("org.json.JSONArray", value.ToString());
  const bool isInt = value.IsNumber() && std::holds_alternative<JInt>(value.AsValue());
  return make(isInt ? "java.lang.Integer" : "java.lang.Double", value.ToString());
}

}  // namespace

void NativeModule::Init(const JsonLiteDB&, std::function<void()> done) {
  RegisterEvent("Config.Update", *this,
                {*this, [](const HostAnswer& config) { Client::Ins()->Config.UpdateThirdConfig(config); }});
  Call("setCallback", {NewAndroidDelegate()});
  Call("init", {Wrap({*this, [done = std::move(done)](const HostAnswer& answer) {
                        const JObject start = answer.value_or(JObject());
                        Client& client = *Client::Ins();
                        client.Config.UpdateNativeConfig(start["Config"].OptObject());
                        if (client.Login) client.Login->LoginData = start["LoginData"].GetObject();
                        done();
                      }})});
}

HostRef NativeModule::NewAndroidDelegate() {
  const auto forward = [this](const std::string& method, const HostArgs& args) {
    if (method == "onCallback") nativeDelegate.OnCallback(std::get<int>(args.at(0)), HostText(args.at(1)));
    if (method == "onEvent") nativeDelegate.OnEvent(HostText(args.at(0)), HostText(args.at(1)));
  };
  return Bridge::Get().NewProxy(HostLink::Get().CallbackInterface(),
                                Bound<const std::string&, const HostArgs&>(*this, forward));
}

void NativeModule::RegisterEvent(const std::string& evt, const Tracked& owner, HostCallback cb) {
  nativeDelegate.RegisterEvent(evt, owner, std::move(cb));
}

std::string NativeModule::GetDeviceID() {
  std::string id = ReadSaved(kDeviceIdKey, std::string());
  if (!id.empty()) return id;
  id = HostText(Call("getDeviceID"));
  std::erase(id, ' ');
  if (id.empty() || id == kZeroDeviceId) id = DeviceUniqueIdentifier();
  WriteSaved(kDeviceIdKey, id);
  return id;
}

JObject NativeModule::GetDeviceInfo() {
  const JReply read = JReply::Read(HostText(Call("getDeviceInfo")));
  if (!read.Fault.empty()) Log::Error("Refused the host's device information, which is {}", read.Fault);
  return read.Object.value_or(JObject());
}
std::string NativeModule::GetChannelName() { return HostText(Call("getChannelName")); }
std::string NativeModule::GetPkgType() { return HostText(Call("getPkgType")); }

void NativeModule::RequestTracking(const HostCallback& cb) {
  if (cb) cb(JObject{{"Status", 1}});
}

void NativeModule::ReportEvent(const std::string& actionId, const JObject& parameters) {
  const HostRef map = Bridge::Get().NewObject("java.util.HashMap", {parameters.Count()});
  for (const std::string& key : parameters.Keys()) map->Call("put", {key, ToJavaObject(parameters[key])});
  Call("reportEvent", {actionId, map});
}

void NativeModule::Login(const JObject& ext, HostCallback cb) { Call("login", {ext.ToString(), Wrap(std::move(cb))}); }

bool NativeModule::IsVideoAdsReady(const std::string& placement) {
  return Call("isVideoAdsReady", {placement}) == HostValue(true);
}

void NativeModule::Logout() { Call("logout"); }
void NativeModule::OpenUserCenter() { Call("openUserCenter"); }
void NativeModule::ConnectSNS(const std::string& snsName, HostCallback cb) {
  Call("connectSNS", {snsName, Wrap(std::move(cb))});
}
void NativeModule::QueryAuthInfo(const std::string& bizId, const std::string& uid) {
  Call("queryAuthInfo", {bizId, uid});
}
void NativeModule::Order(const JObject& info, HostCallback cb) {
  Call("order", {info.ToString(), Wrap(std::move(cb))});
}
void NativeModule::UpdatePrice(const JObject& info) { Call("updatePrice", {info.ToString()}); }

void NativeModule::InitAds() { Call("initAds"); }
void NativeModule::UpdateAdsConfig(const JObject& config) { Call("updateAdsConfig", {config.ToString()}); }
void NativeModule::ShowVideoAds(const std::string& placement, HostCallback start, HostCallback finish) {
  Call("showVideoAds", {placement, Wrap(std::move(start)), Wrap(std::move(finish))});
}
void NativeModule::ShowInterAds(const std::string& placement, HostCallback start, HostCallback finish) {
  Call("showInterAds", {placement, Wrap(std::move(start)), Wrap(std::move(finish))});
}
void NativeModule::ShowBannerAds(const std::string& placement, HostCallback start, HostCallback finish) {
  Call("showBannerAds", {placement, Wrap(std::move(start)), Wrap(std::move(finish))});
}
void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) {
  Call("showNativeAds", {placement, info});
}
void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) {
  Call("showFloatAds", {placement, info});
}
void NativeModule::ShowBoxAds(const std::string& placement, const std::string& info) {
  Call("showBoxAds", {placement, info});
}
void NativeModule::HideBannerAds() { Call("hideBannerAds"); }
void NativeModule::HideNativeAds() { Call("hideNativeAds"); }
void NativeModule::HideFloatAds() { Call("hideFloatAds"); }
void NativeModule::HideBoxAds() { Call("hideBoxAds"); }

void NativeModule::Quit() { Call("quit"); }
void NativeModule::Home() { Call("home"); }
void NativeModule::OpenNativeView(const std::string& url) { Call("openWebView", {url}); }
void NativeModule::Review() { Call("review"); }
void NativeModule::MoreGame() { Call("moreGame"); }
void NativeModule::Share(const std::string& text, const std::string& imagePath, const std::string& url) {
  Call("share", {text, imagePath, url});
}
void NativeModule::Vibrator(int duration, int amplitude) { Call("vibrator", {duration, amplitude}); }
void NativeModule::LocalNotification(const std::string& title, const std::string& message, int64_t unixMillis,
                                     bool isRepeatDay) {
  Call("localNotification", {title, message, unixMillis, isRepeatDay});
}
void NativeModule::CleanNotification() { Call("cleanNotification"); }
void NativeModule::CameraScan(HostCallback cb) { Call("cameraScan", {Wrap(std::move(cb))}); }
void NativeModule::SavePhoto(HostCallback cb, const std::string& fileName, const HostBytes& image) {
  Call("savePhoto", {Wrap(std::move(cb)), fileName, image});
}
void NativeModule::FetchAppLinkData(HostCallback onDone) { Call("fetchAppLinkData", {Wrap(std::move(onDone))}); }

void NativeModule::InitLeaderboard() { Call("initLeaderboard"); }
void NativeModule::ShowLeaderboard(const std::string& id) { Call("showLeaderboard", {id}); }
void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
  Call("reportLeaderboard", {id, score});
}
void NativeModule::CheckCloudArchive(const std::string& fileName, HostCallback cb) {
  Call("checkCloudArchive", {fileName, Wrap(std::move(cb))});
}
void NativeModule::UploadCloudArchive(const std::string& fileName, HostCallback cb) {
  Call("uploadCloudArchive", {fileName, Wrap(std::move(cb))});
}
void NativeModule::DownloadCloudArchive(const std::string& fileName, HostCallback cb) {
  Call("downloadCloudArchive", {fileName, Wrap(std::move(cb))});
}

}  // namespace GameClient

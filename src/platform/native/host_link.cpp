#include "platform/native/host_link.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/per_run.h"

namespace GameClient {
namespace {

// What "getV" is asked for.
constexpr int kBridgeClassName = 2;
constexpr int kCallbackInterfaceName = 3;

const std::map<std::string_view, int> kFuncIdMap{
    {"ins", 0},
    {"setCallback", 1},
    {"reportEvent", 2},
    {"getChannelName", 3},
    {"getPkgType", 4},
    {"getDeviceID", 5},
    {"getDeviceInfo", 6},
    {"init", 10},
    {"login", 11},
    {"logout", 12},
    {"order", 13},
    {"openUserCenter", 15},
    {"quit", 16},
    {"openWebView", 17},
    {"review", 18},
    {"moreGame", 19},
    {"initAds", 20},
    {"isVideoAdsReady", 21},
    {"showVideoAds", 22},
    {"showInterAds", 23},
    {"showBannerAds", 24},
    {"hideBannerAds", 25},
    {"showNativeAds", 26},
    {"hideNativeAds", 27},
    {"showFloatAds", 28},
    {"hideFloatAds", 29},
    {"initLeaderboard", 30},
    {"showLeaderboard", 31},
    {"reportLeaderboard", 32},
    {"share", 33},
    {"vibrator", 34},
    {"connectSNS", 35},
    {"localNotification", 36},
    {"cleanNotification", 37},
    {"updatePrice", 38},
    {"home", 39},
    {"showBoxAds", 41},
    {"hideBoxAds", 42},
    {"cameraScan", 43},
    {"savePhoto", 44},
    {"checkCloudArchive", 45},
    {"uploadCloudArchive", 46},
    {"downloadCloudArchive", 47},
    {"updateAdsConfig", 48},
    {"queryAuthInfo", 49},
    {"fetchAppLinkData", 50},
};

}  // namespace

HostLink& HostLink::Get() { return PerRun<HostLink>(); }

HostLink::HostLink() {
  Bridge& bridge = Bridge::Get();
  const HostRef activity = bridge.FindClass(bridge.ApplicationID() + ".AppActivity");
  activity->Call("loadAll", {});
  nativeClass = bridge.FindClass(HostText(activity->Call("getV", {kBridgeClassName})));
  const HostValue instance = nativeClass->Call(GetFunc("ins"), {});
  if (!std::holds_alternative<HostRef>(instance)) throw HostException("the host has no bridge instance");
  ins = std::get<HostRef>(instance);
}

HostValue HostLink::Call(std::string_view function, const HostArgs& args) const {
  return ins->Call(GetFunc(function), args);
}

std::string HostLink::CallbackInterface() const {
  return HostText(nativeClass->Call("getV", {kCallbackInterfaceName}));
}

std::string HostLink::GetFunc(std::string_view name) const {
  const auto entry = kFuncIdMap.find(name);
  if (entry == kFuncIdMap.end()) throw HostException(fmt::format("NativeFunc {} not found in dict", name));
  std::string method = HostText(nativeClass->Call("getFunc", {entry->second}));
  if (method.empty()) throw HostException(fmt::format("NativeFunc {} not found", name));
  return method;
}

std::string HostText(const HostValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : std::string();
}

}  // namespace GameClient

/*
 * Gives the host's numbered functions their desktop behaviour and registers them with DesktopHost.
 * They come as actions that do something, facts whose value is fixed at registration, and idle
 * functions that log the call and turn down their callbacks; the question whether a video is ready
 * stands apart, as its answer changes. An action returns an empty value, and any result travels
 * through host.Answer to a callback id that the game passed among the arguments.
 */
#include "host/desktop_functions.h"

#include "engine/core/log.h"
#include "engine/net/url_opener.h"
#include "engine/runtime.h"
#include "framework/game_centre/service_addresses.h"
#include "host/desktop_host.h"
#include "host/sheets.h"
#include "host/video_network.h"

namespace Host {
namespace {

constexpr const char* kPackageType = "desktop";

// Throws when the argument is missing or is not a string. The reference is good only as long as
// the arguments are.
const std::string& TextAt(const HostArgs& args, size_t index) { return std::get<std::string>(args.at(index)); }
std::string Status(bool status) { return JObject{{"Status", status}}.ToString(); }

// Only what can work here is switched on.
JObject Switches() {
  // A feature is offered only when the address of its service is set. With neither address,
  // quitting is the one switch left on.
  const bool hasCentre = !ServiceAddresses::Get().GameCentre.empty();
  const bool hasAccounts = !ServiceAddresses::Get().Account.empty();
  return {{"TypeName", kPackageType},    {"BrivoAppID", "emberline"},
          {"SupportQuit", true},         {"SupportShare", false},
          {"SupportPay", hasCentre},     {"SupportIAP", hasCentre},
          {"SupportCDKey", hasCentre},   {"SupportFeedback", hasCentre},
          {"UseBrivo", hasAccounts},     {"SupportUserCenter", hasAccounts},
          {"SupportQRCode", hasAccounts}};
}

void Init(DesktopHost& host, const HostArgs& args) {
  host.Answer(args.at(0), JObject{{"Config", Switches()}}.ToString());
}

// The machine's user is a visitor, known by the device.
void Login(DesktopHost& host, const HostArgs& args) {
  // Argument 0 is JSON text and argument 1 the callback id. The device id that the game sent comes
  // back as its openid.
  const JToken device = JObject::OptParse(TextAt(args, 0))["deviceid"];
  host.Answer(args.at(1), JObject{{"type", kPackageType}, {"openid", device.OptString()}}.ToString());
}

// Only a payment answers with an object.
void Order(DesktopHost& host, const HostArgs& args) {
  // The sheet answers after this call has returned, so the callback id is copied into the lambda
  // rather than referred to.
  ShowPaymentSheet(JObject::OptParse(TextAt(args, 0)), Bound<bool>(host, [&host, id = args.at(1)](bool paid) {
                     host.Answer(id, paid ? Status(true) : "");
                   }));
}

// With none ready, or while another plays, the video ends unwatched before it begins, as a network's does: one
// stacked beneath another would play on unseen after the player closed the one on top, and pay.
void ShowVideo(DesktopHost& host, const HostArgs& args) {
  // Argument 1 hears that the video began and argument 2 how it ended. A refused video therefore
  // answers only the second, and is not counted as shown.
  if (!VideoNetwork::IsReady() || IsVideoSheetOpen()) return host.Answer(args.at(2), Status(false));
  VideoNetwork::CountShown();
  ShowVideoSheet(Bound<bool>(host, [&host, id = args.at(2)](bool watched) { host.Answer(id, Status(watched)); }));
  host.Answer(args.at(1), Status(true));
}

void ReportEvent(DesktopHost&, const HostArgs& args) {
  // The parameters arrive as a host object, not as text, so the object is asked for its own text.
  const HostValue parameters = std::get<HostRef>(args.at(1))->Call("toString", {});
  Log::Info("[Host] event {} {}", TextAt(args, 0), std::get<std::string>(parameters));
}

void Quit(DesktopHost&, const HostArgs&) { Runtime::Get().RequestQuit(); }
void OpenWebView(DesktopHost&, const HostArgs& args) { OpenUrl(TextAt(args, 0)); }

// The game can look up the name by the number and then call the name. Both must be unique across
// all the tables here, because a later Serve with the same number or name replaces the earlier
// one.
struct Action {
  int number;
  const char* name;
  void (*run)(DesktopHost&, const HostArgs&);
};

constexpr Action kActions[] = {
    {2, "reportEvent", ReportEvent},
    {10, "init", Init},
    {11, "login", Login},
    {13, "order", Order},
    {16, "quit", Quit},
    {17, "openWebView", OpenWebView},
    {22, "showVideoAds", ShowVideo},
};

struct Fact {
  int number;
  const char* name;
  HostValue value;
};

// Called once, while the functions are registered, so a locale changed after that does not show in
// the device's description.
std::vector<Fact> Facts() {
  const JObject device{{"os", "Linux"}, {"locale", Runtime::Get().Options().DeviceLocale}};
  return {{3, "getChannelName", kPackageType},
          {4, "getPkgType", kPackageType},
          {5, "getDeviceID", DeviceUniqueIdentifier()},
          {6, "getDeviceInfo", device.ToString()}};
}

// A function that has no meaning on a desktop. Whoever waits on one of its callbacks hears "Status": false.
struct Idle {
  int number;
  const char* name;
  // Positions in the argument list that hold callback ids; with none, the call is only logged.
  std::vector<size_t> callbackArguments;
};

// For "showInterAds" the ids in arguments 1 and 2 are both answered with false, so a caller
// waiting on either goes on.
const Idle kIdle[] = {
    {12, "logout"},
    {15, "openUserCenter"},
    {18, "review"},
    {19, "moreGame"},
    {20, "initAds"},
    {23, "showInterAds", {1, 2}},
    {24, "showBannerAds", {1, 2}},
    {25, "hideBannerAds"},
    {26, "showNativeAds"},
    {27, "hideNativeAds"},
    {28, "showFloatAds"},
    {29, "hideFloatAds"},
    {30, "initLeaderboard"},
    {31, "showLeaderboard"},
    {32, "reportLeaderboard"},
    {33, "share"},
    {34, "vibrator"},
    {35, "connectSNS", {1}},
    {36, "localNotification"},
    {37, "cleanNotification"},
    {38, "updatePrice"},
    {39, "home"},
    {41, "showBoxAds"},
    {42, "hideBoxAds"},
    {43, "cameraScan", {0}},
    {44, "savePhoto", {0}},
    {45, "checkCloudArchive", {1}},
    {46, "uploadCloudArchive", {1}},
    {47, "downloadCloudArchive", {1}},
    {48, "updateAdsConfig"},
    {49, "queryAuthInfo"},
    {50, "fetchAppLinkData", {0}},
};

}  // namespace

void ServeDesktopFunctions(DesktopHost& host) {
  // The lambdas keep references into kActions and kIdle, which works because both tables last as
  // long as the program. The host is held by reference too and has to outlive its functions.
  for (const Action& action : kActions) {
    host.Serve(action.number, action.name, [&host, &action](const HostArgs& args) {
      action.run(host, args);
      return HostValue();
    });
  }
  // Captured by value, unlike the actions: the vector from Facts() is gone after the loop.
  for (const Fact& fact : Facts()) host.Serve(fact.number, fact.name, [fact](const HostArgs&) { return fact.value; });
  host.Serve(21, "isVideoAdsReady", [](const HostArgs&) { return HostValue(VideoNetwork::IsReady()); });
  for (const Idle& idle : kIdle) {
    host.Serve(idle.number, idle.name, [&host, &idle](const HostArgs& args) {
      Log::Info("[Host] {}: nothing to do on a desktop", idle.name);
      for (const size_t index : idle.callbackArguments) host.Answer(args.at(index), Status(false));
      return HostValue();
    });
  }
}

}  // namespace Host

/*
 * Implements the advert and device ports of the client core by passing their calls on to the
 * client's modules. Neither adapter holds a module; it is looked up at each call. On the way, the
 * core's plain callbacks become host callbacks owned by the adverts module.
 */
#include "platform/platform.h"

#include "client/client.h"
#include "client/client_ports.h"
#include "platform/adverts/ads_module.h"
#include "platform/native/native_module.h"
#include "platform/notifications/notification_module.h"

namespace GameClient {
namespace {

class HostAdverts : public ClientAdverts {
  bool IsVideoReady(const std::string& placement) override { return Ads().IsVideoReady(placement); }
  void ShowVideo(const std::string& placement, const Callbacks& callbacks) override {
    Ads().ShowVideo(placement, Start(callbacks), Finish(callbacks));
  }
  void ShowInter(const std::string& placement, const Callbacks& callbacks) override {
    Ads().ShowInter(placement, Start(callbacks), Finish(callbacks));
  }
  void ShowBanner(const std::string& placement) override { Ads().ShowBanner(placement, {}, {}); }
  void HideBanner() override { Ads().HideBanner(); }

  static AdsModule& Ads() { return *Client::Ins()->Ads; }

  // An empty callback stays empty, since a wrapper around it would call nothing when the host
  // answers. The one function is copied into the wrapper, so `callbacks` need not last until then.
  static HostCallback Start(const Callbacks& callbacks) {
    if (!callbacks.OnStart) return {};
    return {Ads(), [onStart = callbacks.OnStart](const HostAnswer&) { onStart(); }};
  }

  static HostCallback Finish(const Callbacks& callbacks) {
    if (!callbacks.OnFinish) return {};
    // No answer at all reaches the core as false, and that test has to come before the
    // dereference.
    return {Ads(), [onFinish = callbacks.OnFinish](const HostAnswer& answer) {
              onFinish(answer && (*answer)["Status"].OptBool());
            }};
  }
};

class HostDevice : public ClientDevice {
  std::string DeviceID() override { return NativeModule::GetDeviceID(); }
  std::string PkgType() override { return NativeModule::GetPkgType(); }
  void ScheduleNotifications() override { Client::Ins()->Notification->Register(); }
  void ClearNotifications() override { Client::Ins()->Notification->Clean(); }
};

}  // namespace

void InstallPlatform() {
  ClientAdverts::Install<HostAdverts>();
  ClientDevice::Install<HostDevice>();
}

}  // namespace GameClient

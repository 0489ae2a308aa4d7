// The one place where the game talks to its host. A callback may be empty; otherwise it runs at most once, a frame
// after the host has answered.
#pragma once

#include <string>

#include "client/base_module.h"
#include "engine/bridge/bridge.h"
#include "platform/native/native_delegate.h"

namespace GameClient {

class NativeModule : public BaseModule {
 public:
  // Calls `done` when the host has answered with its configuration.
  void Init(const JsonLiteDB& db, std::function<void()> done) override;

  void RegisterEvent(const std::string& evt, const Tracked& owner, HostCallback cb);
  void RemoveEvent(const std::string& evt, const Tracked& owner) { nativeDelegate.RemoveEvent(evt, owner); }
  void OnEvent(const std::string& evt, const std::string& content) { nativeDelegate.OnEvent(evt, content); }

  // The saved identifier; the first time, the host's.
  static std::string GetDeviceID();
  static JObject GetDeviceInfo();
  static std::string GetChannelName();
  static std::string GetPkgType();

  // No host has to be asked for this permission, so `cb` hears at once that it is given.
  void RequestTracking(const HostCallback& cb);
  void ReportEvent(const std::string& actionId, const JObject& parameters = {});
  void Login(const JObject& ext, HostCallback cb);
  bool IsVideoAdsReady(const std::string& placement);

  // Accounts and purchases.
  void Logout();
  void OpenUserCenter();
  void ConnectSNS(const std::string& snsName, HostCallback cb);
  void QueryAuthInfo(const std::string& bizId, const std::string& uid);
  void Order(const JObject& info, HostCallback cb);
  void UpdatePrice(const JObject& info);

  // Adverts. `info` is a rectangle as AdsModule::GetCornerInfo writes it.
  void InitAds();
  void UpdateAdsConfig(const JObject& config);
  void ShowVideoAds(const std::string& placement, HostCallback start, HostCallback finish);
  void ShowInterAds(const std::string& placement, HostCallback start, HostCallback finish);
  void ShowBannerAds(const std::string& placement, HostCallback start, HostCallback finish);
  void ShowNativeAds(const std::string& placement, const std::string& info);
  void ShowFloatAds(const std::string& placement, const std::string& info);
  void ShowBoxAds(const std::string& placement, const std::string& info);
  void HideBannerAds();
  void HideNativeAds();
  void HideFloatAds();
  void HideBoxAds();

  // The device and the store.
  void Quit();
  void Home();
  void OpenNativeView(const std::string& url);
  void Review();
  void MoreGame();
  void Share(const std::string& text, const std::string& imagePath, const std::string& url);
  void Vibrator(int duration, int amplitude);
  void LocalNotification(const std::string& title, const std::string& message, int64_t unixMillis, bool isRepeatDay);
  void CleanNotification();
  void CameraScan(HostCallback cb);
  void SavePhoto(HostCallback cb, const std::string& fileName, const HostBytes& image);
  void FetchAppLinkData(HostCallback onDone);

  // Leaderboards and cloud saves.
  void InitLeaderboard();
  void ShowLeaderboard(const std::string& id);
  void ReportLeaderboard(const std::string& id, const std::string& score);
  void CheckCloudArchive(const std::string& fileName, HostCallback cb);
  void UploadCloudArchive(const std::string& fileName, HostCallback cb);
  void DownloadCloudArchive(const std::string& fileName, HostCallback cb);

 private:
  int Wrap(HostCallback cb) { return nativeDelegate.WrapCallback(std::move(cb)); }
  HostRef NewAndroidDelegate();

  NativeDelegate nativeDelegate;
};

}  // namespace GameClient

#include "platform/adverts/ads_module.h"

#include "client/client.h"
#include "client/tips/show_tip.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "framework/util/format.h"
#include "platform/native/native_module.h"
#include "platform/platform_screens.h"

namespace GameClient {
namespace {

NativeModule& Native() { return *Client::Ins()->Native; }

bool HasRect(const SceneObject* rect, std::string_view operation) {
  if (!rect) Log::Error("[AdModule]:{} Rect is NULL", operation);
  return rect != nullptr;
}

}  // namespace

void AdsModule::Init(const JsonLiteDB&, std::function<void()> done) {
  done();
  Native().InitAds();
}

void AdsModule::Ready() {
  if (!Client::Ins()->Config.TVMode) return;
  BrivoAds = std::make_unique<GameClient::BrivoAds>();
  BrivoAds->Init();
}

bool AdsModule::IsVideoReady(const std::string& placement) { return Native().IsVideoAdsReady(placement); }

void AdsModule::ShowVideo(const std::string& placement, HostCallback start, HostCallback finish) {
  Native().ShowVideoAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowInter(const std::string& placement, HostCallback start, HostCallback finish) {
  Native().ShowInterAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowBanner(const std::string& placement, HostCallback start, HostCallback finish) {
  Native().ShowBannerAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowNative(const SceneObject* rect, const Camera* mainCamera, const std::string& placement) {
  if (HasRect(rect, "ShowNative")) Native().ShowNativeAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::ShowFloat(const SceneObject* rect, const Camera* mainCamera, const std::string& placement) {
  if (HasRect(rect, "ShowFloat")) Native().ShowFloatAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::ShowBox(const SceneObject* rect, const Camera* mainCamera, const std::string& placement) {
  if (HasRect(rect, "ShowBox")) Native().ShowBoxAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::HideBanner() { Native().HideBannerAds(); }
void AdsModule::HideNative() { Native().HideNativeAds(); }
void AdsModule::HideFloat() { Native().HideFloatAds(); }
void AdsModule::HideBox() { Native().HideBoxAds(); }

std::string AdsModule::GetCornerInfo(const SceneObject& rect, const Camera* mainCamera) {
  const auto toFractions = [mainCamera](Vec2 world) -> Vec2 {
    if (!mainCamera) return world / Runtime::Get().ScreenSize();
    return mainCamera->ScreenToViewportPoint(mainCamera->WorldToScreenPoint({world, 0}));
  };
  const Rect bounds = rect.WorldRect();
  const Vec2 min = toFractions(bounds.min);
  const Vec2 max = toFractions(bounds.Max());
  return Format("{0}|{1}|{2}|{3}", min.x, 1 - max.y, max.x - min.x, max.y - min.y);
}

void AdsModule::ShowBrivoAd(Bound<bool> onReward) {
  if (!BrivoAds) return;
  if (BrivoAds->AdInfo && !BrivoAds->AdInfo->IsRewarded) return PlatformScreens::Get().ShowHouseAdvert(onReward);
  PlatformScreens::Get().ShowWait();
  BrivoAds->GetAd({*this, [onReward](bool ok, const BrivoAdPtr&, const std::string& error) {
                     PlatformScreens::Get().HideWait();
                     if (ok) return PlatformScreens::Get().ShowHouseAdvert(onReward);
                     TipDisplay::Get().Show(error);
                     onReward(false);
                   }});
}

void AdsModule::CloseBrivoAd() {
  if (BrivoAds) BrivoAds->GetAd();
}

}  // namespace GameClient

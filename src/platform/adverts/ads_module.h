// Adverts: those of the networks, which the host shows, and in television mode the maker's own house advert.
#pragma once

#include <memory>
#include <string>

#include "client/base_module.h"
#include "engine/core/handle.h"
#include "platform/adverts/brivo_ads.h"
#include "platform/native/native_delegate.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace GameClient {

class AdsModule : public BaseModule {
 public:
  void Init(const JsonLiteDB& db, std::function<void()> done) override;
  void Ready() override;

  // A video's finish answer has "Status" true when it was watched to its reward.
  bool IsVideoReady(const std::string& placement);
  void ShowVideo(const std::string& placement, HostCallback start, HostCallback finish);
  void ShowInter(const std::string& placement, HostCallback start, HostCallback finish);
  void ShowBanner(const std::string& placement, HostCallback start, HostCallback finish);
  void HideBanner();

  // Adverts laid over a rectangle of the interface. Without a camera, its world position is taken as pixels.
  void ShowNative(const SceneObject* rect, const Camera* mainCamera, const std::string& placement);
  void ShowFloat(const SceneObject* rect, const Camera* mainCamera, const std::string& placement);
  void ShowBox(const SceneObject* rect, const Camera* mainCamera, const std::string& placement);
  void HideNative();
  void HideFloat();
  void HideBox();
  // "left|top|width|height", as fractions of the screen from its top left corner.
  static std::string GetCornerInfo(const SceneObject& rect, const Camera* mainCamera);

  // Outside television mode there is no house advert, and `onReward` is never called.
  BrivoAdPtr BrivoAdInfo() const { return BrivoAds ? BrivoAds->AdInfo : nullptr; }
  bool IsBrivoAdReady() const { return BrivoAds && BrivoAds->IsShow(); }
  void ShowBrivoAd(Bound<bool> onReward);
  // For the dialog to call when it closes.
  void CloseBrivoAd();

  std::unique_ptr<GameClient::BrivoAds> BrivoAds;
};

}  // namespace GameClient

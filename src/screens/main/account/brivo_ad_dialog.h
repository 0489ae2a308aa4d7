// The house advert of television mode: its picture, its link as a QR code, and its reward.
#pragma once

#include <functional>

#include "platform/adverts/brivo_ads.h"
#include "screens/main/common/screen.h"

namespace UI {

class BrivoAdDialog : public UIBehaviour, public TakesArgs<Bound<bool>> {
 public:
  using OnReward = Bound<bool>;

  // Does nothing while there is no advert. `onReward` hears the answer to each claim, while its owner lasts.
  static void Show(OnReward onReward);
  void Bind(Binder& bind) override;
  // Whether a claim waits for its answer; a tap meanwhile asks nothing more.
  bool IsClaiming() const { return isClaiming; }

 private:
  void OnUIShowArgs(OnReward handler) override;
  void OnUIClose() override;
  void ShowPictures();
  void ShowBackBtn() { btnBack->SetActive(true); }
  void GetReward();

  BrivoAdPtr info;
  OnReward onReward;
  bool isClaiming = false;
  Handle<RawImage> img, QRCode;
  Handle<SceneObject> btnBack, goInstall, goView;
};

}  // namespace UI

// Greets a returning player with the coins earned while away. Closed without a claim, it is offered again next time.
#pragma once

#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

class OffLineRewardDialog : public UIBehaviour {
 public:
  // Opens only when the player has been away long enough to have earned something.
  static void Show();

  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  void BtnNormal();
  void BtnAds();

  Handle<Text> txtTime, txtReward;
  VideoRequest video;
};

}  // namespace UI

// An offer of coins for diamonds, or of twice as many for a video.
#pragma once

#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

class AddCoinDialog : public SingleUiBehaviour<AddCoinDialog> {
 public:
  static constexpr int COST = 10;  // diamonds

  static void Show() { ShowDialog<AddCoinDialog>(); }

  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  void BtnNormal();
  void BtnAds();

  Handle<Text> txtCost, txtReward;
  VideoRequest video;
};

}  // namespace UI

// Pays two hours of idle coins and some equipment for a video. It stays open for another.
#pragma once

#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

class FastHookDialog : public UIBehaviour {
 public:
  static void Show() { ShowDialog<FastHookDialog>(); }

  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  void BtnFastHookReward();

  Handle<SceneObject> AdsImage;
  Handle<Text> txtCoin, txtEquips;
  VideoRequest video;
};

}  // namespace UI

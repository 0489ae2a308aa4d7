// Shows what the idle fight has earned since the last claim, and pays it: plainly, or doubled for a video.
#pragma once

#include "client/fwd.h"
#include "framework/util/simple_scroller.h"
#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

class HookDialog : public UIBehaviour {
 public:
  static void Show() { ShowChoice<HookDialog>(); }

  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  void OnUpdate() override;

  void OnNormalRewardClick();
  void OnDoubleRewardClick();
  // Pays what is shown now. It may be called after the dialog has gone.
  std::function<void()> Claim(bool isDouble);

  Handle<Text> txtHookTime, txtCoin, txtExp;
  Handle<SimpleScroller> Scroller;
  EquipList equipInfos;  // Drawn for this showing, and not yet the player's.
  VideoRequest video;
};

}  // namespace UI

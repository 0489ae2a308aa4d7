// What lies over a boss challenge, and the choice after losing one.
#pragma once

#include "engine/ui/slider.h"
#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

class PVEFightBoard : public SingleUiBehaviour<PVEFightBoard> {
 public:
  static void Show() { ShowBoard<PVEFightBoard>(); }
  void Bind(Binder& bind) override { bind.Field("goWinEffect", goWinEffect); }

  // Lets the boss fall, and then deals the cards.
  void ShowVictory() { StartRoutine(Celebrate()); }

 private:
  Routine Celebrate();

  Handle<SceneObject> goWinEffect;
};

class PVELoseDialog : public UIBehaviour {
 public:
  static void Show() { ShowModal<PVELoseDialog>(); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  // Any way of closing but a relive leaves the battle.
  void OnUIClosed() override;
  void OnOKClick() { Close(); }
  void OnReliveClick();
  void Relive();

  Handle<Text> txtBossHP;
  Handle<Slider> sliBossHP;
  Handle<SceneObject> goFightBtn, goAdBtn;
  VideoRequest video;
  bool isReliving = false;
};

}  // namespace UI

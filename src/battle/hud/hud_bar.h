// The health bar over a figure, with a paler fill that trails behind each change.
#pragma once

#include <string>

#include "battle/hud/hud_widget.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace UI {
class UIFollowTarget;
}

namespace Game {

class HUDBar : public HUDWidget {
 public:
  void Bind(Binder& bind) override;

  void Init(const SceneObject& target, int level, float fill, const std::string& name);
  void UpdateInfo(float fill) { TargetHpFillAmount = fill; }
  void SetLevel(int level);
  // In world units above the target. The bar is as wide as its figure is drawn large, down to a width that can still
  // be read; its level keeps its size.
  void SetHeight(float height);

  float TargetHpFillAmount = 1;

 private:
  void OnUpdate() override;
  void FitToFigure();

  Handle<SceneObject> imgFrame;
  float fullWidth = 0;
  Handle<Image> imgHP, imgBack;
  Handle<Text> txtLevel, txtName;
  Handle<UI::UIFollowTarget> uiFollowTarget;
};

}  // namespace Game

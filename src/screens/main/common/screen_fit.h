// Fits the game to any window: bars beyond the tallest and the widest shape, and a panel inside the safe area.
#pragma once

#include "client/namespaces.h"
#include "framework/util/singleton.h"

namespace UI {

class ScreenFit : public Singleton<ScreenFit> {
 public:
  void Bind(Binder& bind) override;
  bool Fited() const { return lastSize != Vec2{0}; }

 private:
  void OnEnable() override { Fit(); }
  void OnUpdate() override { Fit(); }
  void Fit();
  bool Check() const;
  void Resize();
  void FitSafeArea(const Rect& safe);
  Rect GetSafeAreaRect(float scale, const Rect& gameRect) const;

  Vec2 reference{1080, 1920};
  Vec2 tall{1125, 2436};
  Vec2 wide{3, 4};
  bool bottomMargin = true;
  Handle<SceneObject> gameArea, safeArea, leftEdge, rightEdge, topEdge, bottomEdge;
  Vec2 lastSize{0};
};

}  // namespace UI

// The tutorial's dim mask, with a round hole that shrinks onto the control to tap.
#pragma once

#include "client/namespaces.h"
#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace UI {

class GuideAnimation : public Graphic, public PointerHandler {
 public:
  void Bind(Binder& bind) override;

  // Opens the hole wider than the screen, to close in on the target and follow it.
  void Mask(SceneObject& newTarget);
  // Closes the hole to nothing. Taps count at once.
  void MaskAll();

  // The target's centre and half its diagonal, in the mask's units.
  Vec2 Center() const { return center; }
  float Diameter() const { return diameter; }
  void Measure();

 private:
  void OnUpdate() override;
  void OnPointerClick() override;
  void DrawShape(DrawList& list, const Rect& box, const Paint& paint) override;

  Event<> onClick;
  Handle<SceneObject> target;
  Vec2 center{0};
  float diameter = 0;
  float current = 0;  // The radius that is drawn.
  float yVelocity = 0;
  bool isAnimationDone = false;
};

}  // namespace UI

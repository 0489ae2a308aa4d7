// Two ways to treat a subtree as one: fading it, and cutting it off at a rectangle.
#pragma once

#include "engine/ui/canvas_element.h"

namespace Engine {

class CanvasGroup : public CanvasElement {
 public:
  void Bind(Binder& bind) override;
  void Modify(CanvasState& state) const override;

  float Alpha = 1;
  bool BlocksRaycasts = true;  // When false, taps pass through the whole subtree.
};

// Children are neither drawn nor tapped outside this object's rectangle.
class Mask : public CanvasElement {
 public:
  bool ClipsChildren() const override { return true; }
};

}  // namespace Engine

/*
 * Folds a group's settings into the state handed down: nested groups can only fade further, and
 * none turns blocked taps back on.
 */
#include "engine/ui/canvas_group.h"

#include "engine/assets/binder.h"

namespace Engine {

void CanvasGroup::Bind(Binder& bind) {
  bind.Field("alpha", Alpha);
  bind.Field("raycast", BlocksRaycasts);
}

void CanvasGroup::Modify(CanvasState& state) const {
  state.Alpha *= Clamp01(Alpha);
  state.BlocksRaycasts &= BlocksRaycasts;
}

const ComponentType<CanvasGroup> kCanvasGroup("CanvasGroup");
const ComponentType<Mask> kMask("Mask");

}  // namespace Engine

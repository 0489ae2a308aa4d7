// A horizontal bar that shows a value, and lets the player set it if it has a knob.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace Engine {

class Slider : public CanvasElement, public PointerHandler, public DragHandler {
 public:
  void Bind(Binder& bind) override;
  void Arrange() override;

  float Value() const { return std::clamp(value, Min, std::max(Min, Max)); }
  // Only the player raises OnChanged.
  void SetValue(float newValue) { value = std::isnan(newValue) ? Min : newValue; }

  bool TakesTaps() const override { return Interactable; }
  void OnPointerDown(Vec2 point) override { OnDrag(point); }
  bool OnBeginDrag(Vec2, Vec2) override { return Interactable; }
  void OnDrag(Vec2 point) override;

  float Min = 0;
  float Max = 1;
  bool Interactable = false;
  Event<float> OnChanged;

 private:
  float value = 0;
  bool wholeNumbers = false;
  Handle<Image> bar;
  Handle<SceneObject> knob;
};

}  // namespace Engine

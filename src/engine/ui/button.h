// Controls that act on a tap: the button, and the toggle that also keeps a yes or no.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/pointer.h"

namespace Engine {

class Button : public CanvasElement, public PointerHandler {
 public:
  // Raised by the tap of any button that is not silent: the place to play the click.
  static Event<>& ClickSound();

  void Bind(Binder& bind) override;
  void Modify(CanvasState& state) const override;

  // Does what a tap does, even while the button is not interactable.
  virtual void Click() { OnClick.Invoke(); }

  void OnPointerDown(Vec2) override { SetPressed(Interactable); }
  void OnPointerUp() override { SetPressed(false); }
  void OnPointerClick() override;

  Event<> OnClick;
  bool Interactable = true;  // While false the button still stops taps, but does nothing.

 protected:
  void OnDisable() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);

  float pressScale = 0.93f;
  bool isSilent = false;
  bool isPressed = false;
  double changedAt = -1;
};

class Toggle : public Button {
 public:
  void Bind(Binder& bind) override;
  void Click() override;

  bool IsOn() const { return isOn; }
  // Only a tap raises OnChanged.
  void SetOn(bool on);

  Event<bool> OnChanged;

 private:
  bool isOn = false;
  Handle<SceneObject> whenOn, whenOff;
};

}  // namespace Engine

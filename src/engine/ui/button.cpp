/*
 * Turns pointer events into a press animation and a tap action. A press or release stamps the
 * time, and Modify derives the scale from that stamp whenever it runs. A tap goes through
 * OnPointerClick to the virtual Click, which a toggle extends by flipping its state first.
 */
#include "engine/ui/button.h"

#include "engine/assets/binder.h"
#include "engine/core/per_run.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

constexpr double kPressSeconds = 0.07;

struct ButtonHooks {
  Event<> clickSound;
};

}  // namespace

Event<>& Button::ClickSound() { return PerRun<ButtonHooks>().clickSound; }

void Button::Bind(Binder& bind) {
  bind.Field("onClick", OnClick);
  bind.Field("interactable", Interactable);
  bind.Field("pressScale", pressScale);
  bind.Field("silent", isSilent);
}

void Button::SetPressed(bool pressed) {
  if (std::exchange(isPressed, pressed) != pressed) changedAt = Time::Real();
}

void Button::Modify(CanvasState& state) const {
  const float progress = Clamp01(static_cast<float>((Time::Real() - changedAt) / kPressSeconds));
  // Halfway through a press, at 0.035 s, progress is 0.5 and the default scale is 0.965; a release
  // runs the same way back to 1.
  const float depth = isPressed ? progress : 1 - progress;
  if (depth <= 0) return;
  const float scale = Lerp(1.0f, pressScale, depth);
  state.Effect = state.Effect * Affine::Of(Object().WorldRect().Center() * (1 - scale), 0, Vec2{scale});
}

void Button::OnPointerClick() {
  if (!Interactable) return;
  if (!isSilent) ClickSound().Invoke();
  Click();
}

void Toggle::Bind(Binder& bind) {
  Button::Bind(bind);
  bind.Field("on", isOn);
  bind.Optional("whenOn", whenOn);
  bind.Optional("whenOff", whenOff);
  bind.Field("onChanged", OnChanged);
  SetOn(isOn);
}

void Toggle::SetOn(bool on) {
  isOn = on;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void Toggle::Click() {
  SetOn(!isOn);
  // The state has flipped already, so listeners here and on OnClick see the new value.
  OnChanged.Invoke(isOn);
  Button::Click();
}

const ComponentType<Button> kButton("Button");
const ComponentType<Toggle> kToggle("Toggle");

}  // namespace Engine

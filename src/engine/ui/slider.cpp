/*
 * The value is stored as given and clamped on reading; Arrange turns it into the bar's fill and
 * the knob's anchors, and a press or drag turns a position back into a value.
 */
#include "engine/ui/slider.h"

#include "engine/assets/binder.h"

namespace Engine {

void Slider::Bind(Binder& bind) {
  bind.Field("bar", bar);
  // Having a knob is only the default, so the field is read after it and can override it.
  Interactable = bind.Optional("knob", knob);
  bind.Field("interactable", Interactable);
  bind.Field("min", Min);
  bind.Field("max", Max);
  bind.Field("value", value);
  bind.Field("whole", wholeNumbers);
  bind.Field("onChanged", OnChanged);
}

void Slider::Arrange() {
  const float fraction = Max > Min ? (Value() - Min) / (Max - Min) : 0;
  bar->Fill = Image::FillMethod::Horizontal;
  bar->FillAmount = fraction;
  if (knob) knob->SetAnchors({fraction, knob->AnchorMin().y}, {fraction, knob->AnchorMax().y});
}

void Slider::OnDrag(Vec2 point) {
  const Rect track = Object().WorldRect();
  if (!Interactable || track.size.x <= 0) return;
  const float before = Value();
  const float exact = Lerp(Min, Max, Clamp01((point.x - track.min.x) / track.size.x));
  SetValue(wholeNumbers ? std::round(exact) : exact);
  if (Value() != before) OnChanged.Invoke(Value());
}

const ComponentType<Slider> kSlider("Slider");

}  // namespace Engine

/*
 * Moves a value from one end to the other: OnUpdate advances elapsed, Sample turns it into a place
 * on the curve, and each subclass's Apply puts the result on the object. Play starts elapsed below
 * zero by the delay, and Sample clamps that to the start, so the first value shows from the
 * outset.
 */
#include "engine/ui/tweeners.h"

#include "engine/assets/binder.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

Curve ShapeByName(std::string_view name) {
  // The slopes at the two ends, in the order of the names below.
  constexpr Vec2 kSlopes[] = {{1, 1}, {0, 0}, {0, 2}, {2, 0}, {4.7f, 0}};
  const Vec2 slopes = kSlopes[Binder::IndexOf(name, {"linear", "smooth", "in", "out", "back"})];
  return Curve({{0, 0, slopes.x}, {1, 1, slopes.y}});
}

}  // namespace

void Tweener::Bind(Binder& bind) {
  bind.Field("from", from);
  bind.Field("to", to);
  bind.Field("duration", duration);
  if (duration <= 0) bind.Element().Fail("needs a duration above zero");
  bind.Field("delay", delay);
  bind.Choice("loop", loop, {"once", "repeat", "yoyo"});
  // The default depends on loop, so loop is read first; ease and then curve may replace it.
  shape = ShapeByName(loop == Loop::Repeat ? "linear" : "smooth");
  bind.Read("ease", [this](std::string_view name) { shape = ShapeByName(name); });
  bind.Field("curve", shape);
  bind.Field("realTime", usesRealTime);
  bind.Field("hideAtEnd", hidesAtEnd);
}

void Tweener::Play() {
  elapsed = -delay;
  isFinished = false;
  Sample();
}

void Tweener::OnUpdate() {
  if (isFinished) return;
  elapsed += usesRealTime ? Time::UnscaledDelta() : Time::Delta();
  // Time still in the delay is negative and must not wrap. With a duration of 1, a yoyo at 2.3
  // goes on from 0.3, and at 1.5 it is half way back.
  if (loop != Loop::Once && elapsed > 0) elapsed = std::fmod(elapsed, loop == Loop::Yoyo ? 2 * duration : duration);
  isFinished = loop == Loop::Once && elapsed >= duration;
  Sample();
  if (isFinished && hidesAtEnd) Object().SetActive(false);
}

void Tweener::Sample() {
  const float passes = elapsed / duration;
  Apply(Lerp(from, to, shape.Evaluate(Clamp01(loop == Loop::Yoyo ? 1 - std::abs(1 - passes) : passes))));
}

void PositionTweener::Apply(Vec3 value) {
  // Takes off the last offset before adding the new one, so a move made by other code in between
  // is kept.
  Object().SetAnchoredPosition(Object().AnchoredPosition() - std::exchange(applied, Vec2(value)) + Vec2(value));
}

void AlphaTweener::Apply(Vec3 value) {
  if (!group) group = Object().GetOrAddComponent<CanvasGroup>();
  group->Alpha = value.x;
}

const ComponentType<PositionTweener> kPositionTweener("PositionTweener");
const ComponentType<RotationTweener> kRotationTweener("RotationTweener");
const ComponentType<ScaleTweener> kScaleTweener("ScaleTweener");
const ComponentType<AlphaTweener> kAlphaTweener("AlphaTweener");

}  // namespace Engine

// Values that change over time:
//
//   Tweens::Scale(Object(), Vec3{1}, 0.2f).SetEase(Ease::OutBack);
//   fade = Tweens::Sequence(*this)
//              .Append(Tweens::Field(*group, group->Alpha, 1.0f, 0.3f))
//              .AppendInterval(1)
//              .AppendCallback([this] { Hide(); });
//
// A tween runs from the moment it is made, in game time and with Ease::OutQuad unless told otherwise. It ends when its
// target is gone (not when that is only deactivated), so its callbacks may capture the target's `this`. Any callback
// may kill tweens or destroy objects.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/time/ease.h"

namespace Engine {

class SceneObject;
struct TweenState;

enum class LoopType { Restart, Yoyo };
constexpr int kForever = -1;

// Refers to a tween. Dropping it does not stop the tween, and every call on one that has ended does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Handle<TweenState> state) : state(state) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // Each way of a yoyo counts as one loop.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled(bool unscaled = true) const;
  // Not called for a tween that is killed.
  Tween OnComplete(std::function<void()> callback) const;

  // These build a sequence. A step reads its starting value when its turn comes, and follows the sequence's clock.
  Tween Append(Tween step) const;
  // Starts together with the step before it.
  Tween Join(Tween step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;

  bool IsRunning() const;
  // Leaves the value where it is.
  void Kill() const;

 private:
  Handle<TweenState> state;
};

namespace Tweens {

// Calls `apply` with the eased progress, which is exactly 1 at the end.
Tween Progress(const Tracked& target, float seconds, std::function<void(float)> apply);

template <class T>
T Between(const T& from, const T& to, float t) {
  return t == 1 ? to : Lerp(from, to, t);
}

// Hands `set` the values between the two. T is a float, a vector or a colour.
template <class T, class Setter>
Tween Value(const Tracked& target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
  return Progress(target, seconds, [=](float t) { set(Between(from, to, t)); });
}

// The same, from what `get` gives when the tween starts.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
Tween To(const Tracked& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
  return Progress(target, seconds, [=, from = T{}, started = false](float t) mutable {
    if (!std::exchange(started, true)) from = get();
    set(Between(from, to, t));
  });
}

// `field` is a member of `target`.
template <class T>
Tween Field(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
  return To(
      target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

Tween Move(SceneObject& object, Vec3 worldPosition, float seconds);
Tween LocalMove(SceneObject& object, Vec3 position, float seconds);
Tween AnchoredMove(SceneObject& object, Vec2 position, float seconds);
Tween Scale(SceneObject& object, Vec3 scale, float seconds);
// The local rotation, in degrees as given: 0 to 360 is a whole turn.
Tween Rotate(SceneObject& object, Vec3 degrees, float seconds);
// Jolts the local position to and fro by `strength`, and ends where it began. Each jolt turns back by half a circle,
// give or take `randomDegrees`.
Tween Shake(SceneObject& object, float seconds, float strength, int joltsPerSecond = 10, float randomDegrees = 90,
            bool fadeOut = true);

// An empty sequence, which ends with `target`.
Tween Sequence(const Tracked& target);

// Kills the tweens and sequences of that target, and its steps in the sequences of others.
void Kill(const Tracked& target);
void Clear();
// A sequence counts as one.
int Count();
// The class of each running tween's target.
std::vector<std::string> RunningTargets();

// For the runtime.
void Advance();

}  // namespace Tweens
}  // namespace Engine

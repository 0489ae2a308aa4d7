/*
 * Runs tweens from a per-run list: Advance adds the frame's length to each entry's elapsed time,
 * and Seek turns that into a loop, a position and a call of `apply`. The steps of a sequence have
 * left the list; Show seeks them from the position of their sequence, so they have no clock of
 * their own. Killing only sets a flag, and entries are erased after the pass, so callbacks may
 * make and kill tweens meanwhile.
 */
#include "engine/time/tween.h"

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace Engine {

// A plain tween has `apply`, a sequence has `steps`, and a callback has only `onComplete`.
struct TweenState : Tracked {
  struct Step {
    float start;
    std::unique_ptr<TweenState> tween;
  };

  // Asks up through the sequences, so killing a sequence silences its steps without touching them.
  bool IsLive() const { return !killed && target && (!sequence || sequence->IsLive()); }
  // The delay counts once, not per loop: delay 1, duration 0.5 and 4 loops make 3 s. An endless
  // tween is infinitely long, so Seek never finds it done.
  float Length() const { return loops == kForever ? std::numeric_limits<float>::infinity() : delay + duration * loops; }

  // Shows the tween as it is `time` seconds after it was made. Completion is reported only on the way forwards.
  void Seek(double time, bool forwards) {
    // A tween that has begun may be sought back to before its delay, where it must show its
    // starting value once more; one that has not begun stays untouched.
    if (!IsLive() || (time < delay && !begun)) return;
    begun = time >= delay;
    const double played = std::max(time - delay, 0.0);
    const bool done = time >= Length();
    // With duration 0.5, 3 loops and no delay, time 0.7 is loop 1 at position 0.2. At 1.5 the
    // division would give loop 3, so the end is held in loop 2. A duration of 0 must not divide.
    const int nowLoop = done ? loops - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;
    if (forwards && nowLoop > loop && !steps.empty()) {
      // The loop that has just ended still gets its last callbacks, and the next one gets them again.
      Show(IsReversed(loop) ? 0 : duration, !IsReversed(loop));
      // -1 lies before the start of every step, so each one goes back to its starting value and
      // loses `begun` and `complete`; otherwise the next loop would skip it. A yoyo needs no
      // rewinding, as its next loop plays back from here.
      if (type == LoopType::Restart) Show(-1, false);
    }
    loop = nowLoop;
    const float position = done ? duration : static_cast<float>(played - double{duration} * loop);
    // In a reversed loop of 0.5 s, position 0.2 is shown as 0.3, and the steps are sought
    // backwards, which keeps their callbacks quiet.
    Show(IsReversed(loop) ? duration - position : position, forwards && !IsReversed(loop));
    complete = done && forwards;
    // `apply` may have killed the tween or destroyed its target, hence the second IsLive.
    if (complete && onComplete && IsLive()) onComplete();
  }

  bool IsReversed(int loopIndex) const { return type == LoopType::Yoyo && loopIndex % 2 == 1; }

  void Show(float position, bool forwards) {
    // The comparison makes the end exactly 1 and keeps a tween of no length from dividing 0 by 0.
    if (apply && IsLive()) apply(position >= duration ? 1 : Eased(ease, position / duration));
    if (forwards) {
      for (size_t i = 0; i < steps.size(); ++i) {
        TweenState& step = *steps[i].tween;
        // At the very end rounding must not leave a step unfinished.
        const double time = position >= duration ? step.Length() : position - steps[i].start;
        // Skipping completed steps makes each callback come once per pass through the sequence.
        if (!step.complete) step.Seek(time, true);
      }
    } else {
      // Goes from last to first, so that where several steps change one value, the starting value
      // of the earliest is what remains.
      for (size_t i = steps.size(); i-- > 0;) {
        TweenState& step = *steps[i].tween;
        // Steps that end before this position keep their final value.
        if (position <= steps[i].start + step.Length()) step.Seek(position - steps[i].start, false);
      }
    }
  }

  // The step's length is read here, so give it its delay and loops before adding it. Joining 2 s
  // with a delay of 0.5 to a first step of 1 s makes the duration 2.5.
  void AddStep(float start, std::unique_ptr<TweenState> step) {
    step->sequence = this;
    duration = std::max(duration, start + step->Length());
    steps.push_back({start, std::move(step)});
  }

  // A killed step keeps its place, so the timing of the steps around it does not change.
  void KillWhereTargetIs(const Tracked& doomed) {
    killed |= target == &doomed;
    for (const Step& step : steps) step.tween->KillWhereTargetIs(doomed);
  }

  Handle<const Tracked> target;
  TweenState* sequence = nullptr;  // The owner of a step.
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  std::vector<Step> steps;
  float duration = 0;  // Of one loop.
  float delay = 0;
  int loops = 1;
  LoopType type = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;

  double elapsed = 0;
  int loop = 0;
  bool begun = false;
  bool complete = false;
  bool killed = false;
};

namespace {

// Entries are freed only between passes; one that has moved into a sequence leaves a gap.
struct Running : std::vector<std::unique_ptr<TweenState>> {};

std::unique_ptr<TweenState> TakeFromRunning(const TweenState* state) {
  Running& running = PerRun<Running>();
  // Searches from the back, where the newest tweens are. Steps are no longer in the list, so a
  // second use of one is not found and throws.
  const auto found = std::find_if(running.rbegin(), running.rend(), [&](auto& entry) { return entry.get() == state; });
  if (found == running.rend()) throw std::logic_error("a tween can be a step of only one sequence");
  return std::move(*found);
}

template <class Value>
Tween Property(SceneObject& object, Value (SceneObject::*get)() const, void (SceneObject::*set)(Value), Value to,
               float seconds) {
  // The bound pointer to the object is used only while the target exists, since Show checks IsLive
  // before `apply`.
  return Tweens::To(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state) state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (state) {
    // A negative count means forever, and 0 is raised to 1.
    state->loops = count < 0 ? kForever : std::max(count, 1);
    state->type = type;
  }
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (state) state->unscaled = unscaled;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (state) state->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Append(Tween step) const {
  if (state && step.state) state->AddStep(state->duration, TakeFromRunning(step.state.Get()));
  return *this;
}

Tween Tween::Join(Tween step) const {
  if (state && step.state) {
    // Takes the start of the step added last, not counting that step's own delay; in an empty
    // sequence it is 0.
    state->AddStep(state->steps.empty() ? 0 : state->steps.back().start, TakeFromRunning(step.state.Get()));
  }
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  // IsRunning also guards the use of `target`, which may be gone. The interval is a tween without
  // `apply` that only takes up time.
  return IsRunning() ? Append(Tweens::Progress(*state->target, seconds, nullptr)) : *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
  // A callback is an empty sequence: with length 0 it completes as soon as the position reaches
  // its start.
  return IsRunning() ? Append(Tweens::Sequence(*state->target).OnComplete(std::move(callback))) : *this;
}

bool Tween::IsRunning() const { return state && state->IsLive() && !state->complete; }

void Tween::Kill() const {
  if (state) state->killed = true;
}

namespace Tweens {

Tween Progress(const Tracked& target, float seconds, std::function<void(float)> apply) {
  TweenState& state = *PerRun<Running>().emplace_back(std::make_unique<TweenState>());
  state.target = target;
  // A negative length becomes 0, and such a tween shows its end value at its first Advance.
  state.duration = std::max(seconds, 0.0f);
  state.apply = std::move(apply);
  return Tween(state);
}

// Each step lengthens it. Left empty, it completes at its first Advance, so add the steps before
// that.
Tween Sequence(const Tracked& target) { return Progress(target, 0, nullptr); }

Tween Move(SceneObject& object, Vec3 worldPosition, float seconds) {
  return Property(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 position, float seconds) {
  return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween AnchoredMove(SceneObject& object, Vec2 position, float seconds) {
  return Property(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, position, seconds);
}

Tween Scale(SceneObject& object, Vec3 scale, float seconds) {
  return Property(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds) {
  return Property(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, seconds);
}

Tween Shake(SceneObject& object, float seconds, float strength, int joltsPerSecond, float randomDegrees, bool fadeOut) {
  // The first and last offsets stay zero so that the shake begins and ends at rest; at least two
  // jolts leave one real offset between them.
  const int jolts = std::max(static_cast<int>(seconds * joltsPerSecond), 2);
  std::vector<Vec3> offsets(jolts + 1, Vec3{0});
  float degrees = CosmeticRandom().Range(0.0f, 360.0f);
  for (int i = 1; i < jolts; ++i) {
    // With 5 jolts and strength 10, the reach falls through 8, 6 and 4 to 2.
    const float reach = fadeOut ? strength * (jolts - i) / jolts : strength;
    offsets[i] = Vec3{std::cos(Radians(degrees)), std::sin(Radians(degrees)), 0} * reach;
    degrees += 180 + CosmeticRandom().Range(-randomDegrees, randomDegrees);
  }
  auto apply = [&object, jolts, offsets = std::move(offsets), rest = std::optional<Vec3>()](float t) mutable {
    // Read at the first call rather than when the tween is made, because as a step it may start
    // much later.
    if (!rest) rest = object.LocalPosition();
    // At t = 1 the product equals `jolts`; the clamp keeps jolt + 1 inside the array, and the
    // fraction of 1 then lands on the final zero offset.
    const int jolt = std::clamp(static_cast<int>(t * jolts), 0, jolts - 1);
    object.SetLocalPosition(*rest + Between(offsets[jolt], offsets[jolt + 1], t * jolts - jolt));
  };
  // `t` picks the jolt, so the default ease would make the jolts uneven in length.
  return Progress(object, seconds, std::move(apply)).SetEase(Ease::Linear);
}

void Kill(const Tracked& target) {
  for (const auto& state : PerRun<Running>()) {
    if (state) state->KillWhereTargetIs(target);
  }
}

void Clear() {
  // Flags the entries instead of emptying the list, which Advance may be going through. Gaps are
  // null until it ends.
  for (const auto& state : PerRun<Running>()) {
    if (state) state->killed = true;
  }
}

int Count() {
  const Running& running = PerRun<Running>();
  return static_cast<int>(
      std::count_if(running.begin(), running.end(), [](auto& state) { return Tween(state.get()).IsRunning(); }));
}

std::vector<std::string> RunningTargets() {
  std::vector<std::string> names;
  for (const auto& state : PerRun<Running>()) {
    if (Tween(state.get()).IsRunning()) names.push_back(state->target->TypeName());
  }
  return names;
}

void Advance() {
  Running& running = PerRun<Running>();
  // A tween made by a callback waits for the next frame.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    // The state's own address, which holds even if a callback adds tweens and moves the list's
    // storage.
    TweenState* state = running[i].get();
    if (!state) continue;
    state->elapsed += state->unscaled ? Time::UnscaledDelta() : Time::Delta();
    // A tween that throws is killed, or it would throw again in every frame.
    if (!Log::Contain("a tween", [&] { state->Seek(state->elapsed, true); })) state->killed = true;
  }
  // Removes completed and killed tweens, those whose target is gone, and the gaps.
  std::erase_if(running, [](auto& state) { return !Tween(state.get()).IsRunning(); });
}

}  // namespace Tweens
}  // namespace Engine

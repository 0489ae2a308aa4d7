/*
 * Keeps one current state per animator and poses the Keys components below it by the time since
 * that state was entered. Triggers, integers and cross-fades only change `current`, its entry time
 * and its fade; the objects move when PoseAll runs. Finished states are followed on demand, in
 * Pose and in StateName, so the name is right even when no frame was drawn. `current` and `posed`
 * point into `states`, which must therefore stay unchanged once OnCreate has run.
 */
#include "engine/animation/animator.h"

#include "engine/animation/keys.h"
#include "engine/assets/binder.h"
#include "engine/core/per_run.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

struct EnabledAnimators : std::vector<Animator*> {};

}  // namespace

void Animator::Bind(Binder& bind) {
  bind.Field("state", states[0].name);
  bind.Field("length", states[0].length);
  bind.Field("loop", states[0].loop);
  if (bind.Element().Children.empty()) return;

  states.clear();
  for (const XmlElement& element : bind.Element().Children) {
    if (element.Name != "State") element.Fail("is not a State");
    element.AllowOnly({"name", "length", "loop", "next", "trigger", "parameter", "equals"});
    states.push_back({.name = element.Require<std::string>("name"),
                      .length = element.Get("length", 0.0f),
                      .loop = element.Get("loop", false),
                      .next = element.Get<std::string>("next", ""),
                      .trigger = element.Get<std::string>("trigger", ""),
                      .parameter = element.Get<std::string>("parameter", ""),
                      .equals = element.Get("equals", 0)});
  }
  // FollowFinishedStates uses the result of Find unchecked, so an unknown `next` has to be refused
  // here, once all states are read.
  for (const State& state : states) {
    if (!state.next.empty() && !Find(state.next)) bind.Element().Fail("has no state " + state.next);
  }
}

void Animator::OnCreate() {
  for (Keys* keys : Object().GetComponentsInChildren<Keys>()) {
    if (keys->Object().GetComponentInParents<Animator>() != this) continue;
    keys->RememberRest();
    tracks.push_back(keys);
  }
  for (State& state : states) {
    // A state without a length lasts until its latest key: a last key at 0.4 with a delay of 0.2
    // makes it 0.6 seconds.
    if (state.length > 0) continue;
    for (const auto& keys : tracks) {
      if (keys->BelongsTo(state.name)) state.length = std::max(state.length, keys->EndTime());
    }
  }
  Enter(states.front());
}

void Animator::OnEnable() {
  Enter(states.front());
  listIndex = PerRun<EnabledAnimators>().size();
  PerRun<EnabledAnimators>().push_back(this);
}

void Animator::OnDisable() {
  EnabledAnimators& enabled = PerRun<EnabledAnimators>();
  // The last entry fills the gap, so no search is needed: [A, B, C] without A becomes [C, B].
  enabled[listIndex] = enabled.back();
  enabled[listIndex]->listIndex = listIndex;
  enabled.pop_back();
}

void Animator::PoseAll() {
  for (Animator* animator : PerRun<EnabledAnimators>()) animator->Pose();
}

void Animator::Pose() {
  if (!current) return;
  FollowFinishedStates();
  // The new state may have no keys for an object that the old one moved, so all tracks go back to
  // rest first.
  if (std::exchange(posed, current) != current) {
    for (const auto& keys : tracks) {
      if (keys) keys->Show(0, 0);
    }
  }
  const double elapsed = Time::Now() - enteredAt;
  const auto time =
      static_cast<float>(current->loop && current->length > 0 ? std::fmod(elapsed, current->length) : elapsed);
  // Without a fade the weight is 1 and nothing is divided; 0.05 seconds into a fade of 0.2 it is
  // 0.25.
  const float weight = elapsed < fadeSeconds ? static_cast<float>(elapsed / fadeSeconds) : 1;
  for (const auto& keys : tracks) {
    if (keys && keys->BelongsTo(current->name)) keys->Show(time, weight);
  }
}

void Animator::CrossFade(std::string_view stateName, float share) {
  if (const State* state = Find(stateName)) {
    Enter(*state);
    // Enter clears the fade, so this has to follow it.
    fadeSeconds = state->length * share;
  }
}

void Animator::SetTrigger(std::string_view name) {
  for (const State& state : states) {
    if (state.trigger == name) return Enter(state);
  }
}

void Animator::SetInteger(std::string_view name, int value) {
  for (const State& state : states) {
    // Passing the same value every frame must not restart the clip, hence the test for the current
    // state. SetTrigger does restart it.
    if (state.parameter == name && state.equals == value && state.name != StateName()) return Enter(state);
  }
}

const std::string& Animator::StateName() {
  if (!current) return states.front().name;
  FollowFinishedStates();
  return current->name;
}

float Animator::ClipLength(std::string_view stateName) const {
  const State* state = Find(stateName);
  return state ? state->length : 0;
}

const Animator::State* Animator::Find(std::string_view stateName) const {
  const auto found = std::find_if(states.begin(), states.end(), [&](auto& state) { return state.name == stateName; });
  return found == states.end() ? nullptr : &*found;
}

void Animator::Enter(const State& state) {
  current = &state;
  enteredAt = Time::Now();
  fadeSeconds = 0;
}

void Animator::FollowFinishedStates() {
  while (!current->next.empty() && current->length > 0 && Time::Now() - enteredAt >= current->length) {
    // Time beyond the end carries over: 0.35 seconds into a state of 0.3, the next one is already
    // 0.05 old.
    enteredAt += current->length;
    fadeSeconds = 0;
    current = Find(current->next);
  }
}

const ComponentType<Animator> kAnimator("Animator");

}  // namespace Engine

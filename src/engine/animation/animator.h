// Plays keyed clips on the objects below it. In the simplest form there is one clip, as long as its last key:
//
//   <Object>
//     <Animator/>
//     <SpriteRenderer name="Flash" sprite="Effects/glow"><Keys grow="0:0.3 0.1:1.2" alpha="0.1:1
//     0.4:0"/></SpriteRenderer>
//   </Object>
//
// Several clips are named states, the first of which plays whenever the animator is enabled:
//
//   <Animator>
//     <State name="Idle" loop="true"/>
//     <State name="Attack" trigger="Attack" next="Idle"/>
//     <State name="RunLeft" parameter="Move" equals="1" length="0.5" loop="true"/>
//   </Animator>
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class Keys;

// It has no per-frame step: the objects are posed only for a frame that is drawn, so no rule may depend on a pose.
class Animator : public Component {
 public:
  static constexpr bool kOwnsChildElements = true;

  // For the renderer, before it builds a frame.
  static void PoseAll();
  void Pose();

  // A state that the animator lacks leaves it as it is.
  void Play(std::string_view stateName) { CrossFade(stateName, 0); }
  // The clip takes hold over that share of its length.
  void CrossFade(std::string_view stateName, float share);

  // Each enters the state that waits for it, if there is one.
  void SetTrigger(std::string_view name);
  void SetInteger(std::string_view name, int value);

  const std::string& StateName();
  // In seconds; 0 when there is no such state.
  float ClipLength(std::string_view stateName) const;

  void Bind(Binder& bind) override;

 private:
  struct State {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    std::string trigger;
    std::string parameter;
    int equals = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  const State* Find(std::string_view stateName) const;
  void Enter(const State& state);
  void FollowFinishedStates();

  std::vector<State> states{1};
  std::vector<Handle<Keys>> tracks;
  const State* current = nullptr;
  const State* posed = nullptr;
  double enteredAt = 0;
  float fadeSeconds = 0;
  size_t listIndex = 0;
};

}  // namespace Engine

// A figure's state machine. Each transition raises the old state's Out event and then the new state's In event.
#pragma once

#include <string_view>

#include "client/namespaces.h"
#include "engine/core/event.h"

namespace Game {

class CharacterFSM {
 public:
  enum class State { Attack, Death, Idle, Run, Skill };
  enum class Event { Attack, Death, Enemy_miss, Move, Reach_position, Skill, Skill_finish };
  using Signal = Engine::Event<Tracked*>;

  // An event that the present state has no use for does nothing. `obj` is passed on to the listeners.
  void processEvent(Event events, Tracked* obj = nullptr);

  State currentState() const { return current; }
  State lastState() const { return last; }
  State getBackState() const { return back; }
  State setBackState(State stat) { return back = stat; }
  static std::string_view stateName(State state);

  Signal OnAttackIn, OnAttackOut;
  Signal OnDeathIn, OnDeathOut;
  Signal OnIdleIn, OnIdleOut;
  Signal OnRunIn, OnRunOut;
  Signal OnSkillIn, OnSkillOut;

 private:
  State current = State::Idle;
  State last = State::Idle;
  State back = State::Attack;
};

}  // namespace Game

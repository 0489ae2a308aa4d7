// Holds a figure's state machine and passes its transitions on to the figure's animator, if it has one. The skeleton
// does not follow the machine: the other components drive it directly.
#pragma once

#include "battle/figures/character_com.h"
#include "battle/figures/character_fsm.h"

namespace Engine {
class Animator;
}

namespace Game {

class CharacterState : public CharacterCom {
 public:
  void Bind(Binder& bind) override;

  void ProcessEvent(CharacterFSM::Event e, Tracked* o = nullptr) { FSM.processEvent(e, o); }
  CharacterFSM::State CurrentState() const { return FSM.currentState(); }

  CharacterFSM FSM;

 private:
  void OnCreate() override;

  Handle<Animator> animator;
};

}  // namespace Game

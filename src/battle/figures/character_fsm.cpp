/*
 * Runs a figure's states from two constant tables, one with the name and signals of each state,
 * the other with the permitted moves. processEvent looks for the row that fits the present state
 * and the event, and raises the signals around the change. No row leads out of Death, so a machine
 * that enters it stays there.
 */
#include "battle/figures/character_fsm.h"

namespace Game {
namespace {

using Fsm = CharacterFSM;
using State = Fsm::State;

struct StateInfo {
  std::string_view name;
  Fsm::Signal Fsm::*in;
  Fsm::Signal Fsm::*out;
};

// By State.
constexpr StateInfo kStates[] = {
    {"Attack", &Fsm::OnAttackIn, &Fsm::OnAttackOut}, {"Death", &Fsm::OnDeathIn, &Fsm::OnDeathOut},
    {"Idle", &Fsm::OnIdleIn, &Fsm::OnIdleOut},       {"Run", &Fsm::OnRunIn, &Fsm::OnRunOut},
    {"Skill", &Fsm::OnSkillIn, &Fsm::OnSkillOut},
};

struct Transition {
  State from;
  Fsm::Event event;
  State to;
};

constexpr Transition kTransitions[] = {
    {State::Idle, Fsm::Event::Attack, State::Attack},      {State::Idle, Fsm::Event::Death, State::Death},
    {State::Idle, Fsm::Event::Move, State::Run},           {State::Idle, Fsm::Event::Skill, State::Skill},
    {State::Run, Fsm::Event::Death, State::Death},         {State::Run, Fsm::Event::Move, State::Run},
    {State::Run, Fsm::Event::Reach_position, State::Idle}, {State::Attack, Fsm::Event::Death, State::Death},
    {State::Attack, Fsm::Event::Enemy_miss, State::Idle},  {State::Skill, Fsm::Event::Death, State::Death},
    {State::Skill, Fsm::Event::Skill_finish, State::Idle},
};

const StateInfo& InfoOf(State state) { return kStates[static_cast<size_t>(state)]; }

}  // namespace

void CharacterFSM::processEvent(Event events, Tracked* obj) {
  for (const Transition& transition : kTransitions) {
    if (transition.from != current || transition.event != events) continue;
    (this->*InfoOf(current).out).Invoke(obj);
    // Listeners of the Out signal still see the old state as current; those of the In signal see
    // the new one.
    last = std::exchange(current, transition.to);
    (this->*InfoOf(current).in).Invoke(obj);
    // One event takes one row. Without the return, Move in Idle would switch to Run, then match
    // the later Run row as well and raise Run's signals again.
    return;
  }
}

std::string_view CharacterFSM::stateName(State state) {
  return static_cast<size_t>(state) < std::size(kStates) ? InfoOf(state).name : "Unknown";
}

}  // namespace Game

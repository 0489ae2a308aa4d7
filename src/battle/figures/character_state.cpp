/*
 * Ties the animator to the In signals of the state machine once, at creation, so that later
 * transitions play their animations by themselves. Without an animator no listeners are added.
 */
#include "battle/figures/character_state.h"

#include "battle/figures/character_move.h"
#include "engine/animation/animator.h"
#include "engine/assets/binder.h"

namespace Game {
namespace {

constexpr float kIdleFadeShare = 0.1f;

}  // namespace

void CharacterState::Bind(Binder& bind) { bind.Optional("animator", animator); }

void CharacterState::OnCreate() {
  CharacterCom::OnCreate();
  if (!animator) return;
  FSM.OnIdleIn.Add(*this, [this](Tracked*) { animator->CrossFade("Idle", kIdleFadeShare); });
  // The direction is read when Run is entered. CharacterMove stores a turn before it sends Move,
  // so Run entering itself again picks up the new one.
  FSM.OnRunIn.Add(*this, [this](Tracked*) { animator->SetInteger("Move", static_cast<int>(c->move->NowDiection)); });
  FSM.OnAttackIn.Add(*this, [this](Tracked*) { animator->SetTrigger("Attack"); });
  FSM.OnSkillIn.Add(*this, [this](Tracked*) { animator->SetTrigger("Skill"); });
  FSM.OnDeathIn.Add(*this, [this](Tracked*) { animator->SetTrigger("Death"); });
}

const ComponentType<CharacterState> kCharacterState("CharacterState");

}  // namespace Game

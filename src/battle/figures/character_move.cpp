/*
 * Steps a figure towards TargetPos each frame and raises OnMoveDone when it gets there. While
 * MoveTarget is set, TargetPos follows that figure. The calls that start, pause and resume a walk
 * act through IsMoving, which the frame step tests, and keep the animation in line with it.
 */
#include "battle/figures/character_move.h"

#include "battle/figures/components.h"
#include "battle/game_manager.h"
#include "client/heroes/hero_info.h"
#include "engine/assets/component_type.h"
#include "engine/time/time.h"

namespace Game {
namespace {

constexpr float kLaneHalfWidth = 10;

}  // namespace

void CharacterMove::OnApplyHeroInfo(const HeroPtr& heroInfo, bool /*applyIntensity*/) {
  IsActive = true;
  Speed = heroInfo->NowAttr.MoveSpeed;
}

void CharacterMove::InitPos(Vec3 pos) {
  IsMoving = false;
  Object().SetPosition(pos);
}

void CharacterMove::SetMoveTarget(Character& target) {
  SetTargetPos(target.Position());
  // Has to follow SetTargetPos, which clears MoveTarget; in the other order the figure would walk
  // to where the target stood and not follow it.
  MoveTarget = target;
}

void CharacterMove::SetTargetPos(Vec3 pos) {
  MoveTarget = nullptr;
  TargetPos = pos;
  StartMove();
}

void CharacterMove::StartMove() {
  NowDiection = GetDirection();
  ResumeMove();
}

void CharacterMove::StopMove() {
  MoveTarget = nullptr;
  PauseMove();
}

void CharacterMove::PauseMove() {
  IsMoving = false;
  c->animation->StopMove();
}

void CharacterMove::ResumeMove() {
  IsMoving = true;
  c->animation->StartMove(Speed, NowDiection);
}

bool CharacterMove::CheckCanMove() const {
  return GameManager::Ins()->Mode != GameMode::Normal || std::abs(TargetPos.x) < kLaneHalfWidth;
}

void CharacterMove::MoveDone(bool isArrive) {
  IsMoving = false;
  OnMoveDone.Invoke(Object().Position(), isArrive);
}

void CharacterMove::OnUpdate() {
  if (!IsActive || !IsMoving || c->skill->IsUsingSkill) return;
  if (MoveTarget) TargetPos = MoveTarget->Position();
  // The walk is held, not ended: with a target at x = 12 in the idle battle IsMoving stays set,
  // and the figure sets off once x drops below 10.
  if (!CheckCanMove()) return;
  if (std::exchange(NowDiection, GetDirection()) != GetDirection()) c->state->ProcessEvent(CharacterFSM::Event::Move);
  const Vec3 next = MoveTowards(Object().Position(), TargetPos, Speed * Time::Delta());
  Object().SetPosition(next);
  if (next == TargetPos) MoveDone(true);
}

const ComponentType<CharacterMove> kCharacterMove("CharacterMove");

}  // namespace Game

/*
 * Takes a target from the search, walks the figure into range and then strikes at a fixed
 * interval. `isAttacking` separates the two phases: OnUpdate calls Approach until StartAttack sets
 * it, and from then on counts down to DoAttck. A target that is dead, gone or out of range ends
 * the attack and starts the search again.
 */
#include "battle/figures/character_attack.h"

#include "battle/figures/components.h"
#include "battle/game_manager.h"
#include "client/heroes/hero_info.h"
#include "client/util/saturate.h"
#include "engine/assets/binder.h"
#include "engine/scene/life_handle.h"
#include "engine/time/time.h"

namespace Game {
namespace {

constexpr float kBaseStrikesPerSecond = 1.2f;

}  // namespace

void CharacterAttack::Bind(Binder& bind) { bind.Field("AttackSkill", AttackSkill.SkillPrefab); }

void CharacterAttack::OnCreate() {
  CharacterCom::OnCreate();
  IsActive = true;
}

void CharacterAttack::OnApplyHeroInfo(const HeroPtr& heroInfo, bool /*applyIntensity*/) {
  const Attr& attr = heroInfo->NowAttr;
  IsActive = true;
  Attack = attr.Attack;
  // An interval in seconds, not a rate. A rating of 0 gives 1 / 1.2, about 0.83, and a full rating
  // half of that; a speed of 2 halves it once more.
  AttackRate =
      1 / ((attr.AttackRate / DamageHelper::kFullRating + 1) * kBaseStrikesPerSecond) / GameManager::SpeedTime();
  AttackRange = SaturatedSum(attr.AttackRange, 1);
  Hit = heroInfo->ExtraAttr.Hit;
  Critical = heroInfo->ExtraAttr.Critical;
  CriticalDamage = heroInfo->ExtraAttr.CriticalDamage;
}

void CharacterAttack::SetTarget(Character* target) {
  AttackTarget = target;
  isAttacking = false;
}

void CharacterAttack::OnUpdate() {
  if (!IsActive) return;
  if (!isAttacking) {
    if (AttackTarget) Approach();
    return;
  }
  AttackCDTime -= Time::Delta();
  if (AttackCDTime > 0) return;
  DoAttck();
  AttackCDTime = AttackRate;
}

bool CharacterAttack::IsTargetInRange() const {
  // Compares squares, and the product saturates so that a huge range cannot overflow into a small
  // one.
  return SquaredLength(AttackTarget->Position() - c->Position()) <= SaturatedProduct(AttackRange, AttackRange);
}

void CharacterAttack::Approach() {
  if (IsTargetInRange()) {
    StartAttack();
  } else if (!c->move->IsMoving || c->move->MoveTarget != AttackTarget) {
    // Ordered only when the figure stands still or is heading for someone else, not on every
    // update.
    c->move->SetMoveTarget(*AttackTarget);
  }
}

void CharacterAttack::StartAttack() {
  // The search must stop first, since its next find would go through SetTarget and clear
  // `isAttacking`.
  c->ai->StopSerachTarget();
  c->move->StopMove();
  AttackSkill.Init(c.Get(), AttackTarget.Get());
  isAttacking = true;
  // The first strike falls on the next update.
  AttackCDTime = 0;
}

void CharacterAttack::DoAttck() {
  // OnUpdate restarts the countdown all the same, so a strike that falls during a skill is
  // skipped, not postponed.
  if (!IsActive || c->skill->IsUsingSkill) return;
  if (!AttackTarget || !AttackTarget->health->IsAlive() || !IsTargetInRange()) {
    StopAttack();
    c->ai->StartSerachTarget();
    return;
  }
  c->move->NowDiection = GetTargetDirection();
  c->animation->SetDirection(Towards(c->DrawnPosition(), AttackTarget->DrawnPosition()));
  c->animation->DoAttack(AttackRate);
  // A killing blow may end the battle, and start the next.
  const LifeHandle<Character> striker = *c;
  AttackTarget->health->Damage(*c);
  if (striker) AttackSkill.Spawn();
}

void CharacterAttack::StopAttack() {
  SetTarget(nullptr);
  c->state->ProcessEvent(CharacterFSM::Event::Enemy_miss);
}

const ComponentType<CharacterAttack> kCharacterAttack("CharacterAttack");

}  // namespace Game

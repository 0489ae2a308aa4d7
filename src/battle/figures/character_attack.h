// Brings a figure within reach of its target, and then strikes at a fixed interval.
#pragma once

#include "battle/figures/character_com.h"
#include "battle/skills/skill.h"

namespace Game {

class CharacterAttack : public CharacterCom {
 public:
  void Bind(Binder& bind) override;
  void OnApplyHeroInfo(const HeroPtr& heroInfo, bool applyIntensity) override;

  bool IsAttacking() const { return isAttacking; }
  // The figure tests its reach again, even for the same target.
  void SetTarget(Character* target);
  void PauseAttack() { isAttacking = false; }
  void ResumeAttack() { isAttacking = true; }

  void StartAttack();
  // One strike. A figure that is casting skips it; one that has lost its target searches again.
  void DoAttck();
  void StopAttack();
  MoveDirection GetTargetDirection() const { return Towards(c->Position(), AttackTarget->Position()); }

  int Attack = 0;
  float AttackRate = 0;  // Seconds between strikes, unlike the rating of the same name.
  int AttackRange = 0;
  float AttackCDTime = 0;
  int Hit = 0;
  int Critical = 0;
  int CriticalDamage = 0;
  Handle<Character> AttackTarget;
  SkillSlot AttackSkill;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  bool IsTargetInRange() const;
  void Approach();

  bool isAttacking = false;
};

}  // namespace Game

/*
 * Cools the unlocked skills each frame and casts those that are ready, provided the figure is
 * attacking a target and standing still. A cast holds IsUsingSkill from before the skill spawns
 * until its animation ends, and CharacterMove waits on that flag.
 */
#include "battle/figures/character_skill.h"

#include "battle/figures/components.h"
#include "client/heroes/hero_info.h"
#include "engine/assets/component_type.h"

namespace Game {

void CharacterSkill::OnCreate() {
  CharacterCom::OnCreate();
  IsActive = true;
}

void CharacterSkill::OnApplyHeroInfo(const HeroPtr& heroInfo, bool /*applyIntensity*/) {
  HeroInfo = heroInfo;
  IsActive = true;
  for (Skill& skill : Skills) skill.Init(*c, nullptr);
}

void CharacterSkill::SetDirection(const Character& target) {
  c->animation->SetDirection(Towards(c->DrawnPosition(), target.DrawnPosition()));
}

void CharacterSkill::OnUpdate() {
  if (!IsActive) return;
  for (Skill& skill : Skills) {
    if (skill.IsUnlock()) skill.UpdateCD();
  }
  // Only casting waits for these conditions; the cooldowns above also run while the figure walks
  // or has no target.
  if (!c->attack->IsAttacking() || !c->attack->AttackTarget || c->move->IsMoving) return;
  for (Skill& skill : Skills) {
    if (skill.CanUse()) Cast(skill);
  }
}

void CharacterSkill::Cast(Skill& skill) {
  // A skill that acts at once may end the battle, and start the next.
  const LifeHandle<Character> caster = *c;
  IsUsingSkill = true;
  skill.Spawn();
  if (!caster) return;
  c->animation->Skill(HeroInfo->Data->SkillAnimation, [this] { IsUsingSkill = false; });
  OnSkillUse.Invoke(skill);
}

const ComponentType<CharacterSkill> kCharacterSkill("CharacterSkill");

}  // namespace Game

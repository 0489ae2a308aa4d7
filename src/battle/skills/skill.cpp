/*
 * Casts skills for a figure. Init resolves the record, the template and the cooldown, so it has to
 * run first; after that UpdateCD counts down, CanUse tells when a cast is due, and Spawn makes the
 * cast and restarts the count. SkillSlot keeps no cooldown and casts on each Spawn that finds a
 * template.
 */
#include "battle/skills/skill.h"

#include "battle/battle_assets.h"
#include "battle/clutter.h"
#include "battle/figures/character_attack.h"
#include "battle/hud/hud_text.h"
#include "battle/skills/skill_base.h"
#include "client/heroes/hero_info.h"
#include "client/skills/skill_info.h"
#include "engine/time/time.h"
#include "framework/resources/u_resources.h"

namespace Game {
namespace {

SkillPtr RecordOf(const Character& figure, size_t index) {
  const std::vector<SkillPtr>& records = figure.HeroInfo->SkillInfos();
  return index < records.size() ? records[index] : nullptr;
}

}  // namespace

void Skill::Init(Character& caster, Character* castTarget) {
  user = caster;
  target = castTarget;
  record = RecordOf(caster, SkillIndex);
  if (!record) {
    // Keeps CanUse false, which matters because Spawn reads the record without a check.
    SkillPrefab = nullptr;
    return;
  }
  if (!SkillPrefab) SkillPrefab = UResources::Load<Template>("Skills/Skill" + std::to_string(record->SkillData->ID));
  // A record with CDTime 0 and an AttackRate of 1.5 gives a cooldown of 1.5.
  CDTime = record->CDTime() > 0 ? record->CDTime() : caster.attack->AttackRate;
  ResetCD();
}

bool Skill::IsUnlock() const { return record && record->IsUnlock(*user->HeroInfo); }

void Skill::UpdateCD() { SkillCD -= Time::Delta(); }

void Skill::Spawn() {
  SkillBase::Spawn(SkillPrefab, {user, target, record});
  SpawnHUDTextSkill(user->Body(), user->HeroInfo->Data->ProfessionType, record->SkillData->Name);
  ResetCD();
}

void Skill::SpawnHUDTextSkill(const SceneObject& trs, ProfessionType type, const std::string& str) {
  if (!HasRoomForHUDText()) return;
  HUDWidget::Spawn(BattleAssets::Get().goHUDText_Skill).Require<HUDTextSkill>().Init(trs, type, str);
}

void SkillSlot::Init(Character* attacker, Character* attackTarget) {
  user = attacker;
  target = attackTarget;
}

// Takes the hero's first record; without one the cast still runs, with its arguments left at 0.
void SkillSlot::Spawn() const {
  if (SkillPrefab) SkillBase::Spawn(SkillPrefab, {user, target, RecordOf(*user, 0)});
}

}  // namespace Game

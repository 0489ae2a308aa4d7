// The two ways in which a figure casts a skill template: on a cooldown, and with every strike.
#pragma once

#include <string>

#include "battle/figures/character.h"
#include "client/heroes/hero_types.h"
#include "engine/assets/resources.h"

namespace Engine {
class Template;
}

namespace Game {

// The active skill, "Skills/Skill<ID>". A hero that lists no skill, or whose template is missing, never casts.
class Skill {
 public:
  // Starts a full cooldown.
  void Init(Character& caster, Character* castTarget);

  bool IsUnlock() const;
  bool CanUse() const { return SkillCD <= 0 && SkillPrefab; }
  void UpdateCD();
  void ResetCD() { SkillCD = CDTime; }

  void Spawn();
  static void SpawnHUDTextSkill(const SceneObject& trs, ProfessionType type, const std::string& str);

  Asset<Template> SkillPrefab;
  int SkillIndex = 0;  // Among the hero's skill records.
  float CDTime = 0;
  float SkillCD = 0;

 private:
  Handle<Character> user;
  Handle<Character> target;
  SkillPtr record;
};

// What goes with a normal strike: a slash, an arrow, a bolt. Without a template, nothing.
class SkillSlot {
 public:
  void Init(Character* attacker, Character* attackTarget);
  void Spawn() const;

  Asset<Template> SkillPrefab;

 private:
  Handle<Character> user;
  Handle<Character> target;
};

}  // namespace Game

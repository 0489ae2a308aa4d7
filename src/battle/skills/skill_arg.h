// The context and the numbers of one cast.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/figures/character.h"

namespace Game {

struct GameSkillInfo {
  Handle<Character> User;
  Handle<Character> Target;  // Only the cast of a normal strike has one.
  SkillPtr SkillInfo;
};

// One cast, known by its identity.
using CastPtr = std::shared_ptr<const GameSkillInfo>;

enum class SkillArgType {
  None,
  Attack,
  HP,
  ArgArmor,
  ArgArmor1,
  ArgAttackRate,
  ArgMoveSpeed,
  ArgCritical,
  ArgCriticalDamage,
  ArgDodog,
  ArgHit,
  ArgDuration,
  ArgDuration1,
  ArgAddReduceAttack,
};

// By name, for templates.
void Parse(std::string_view text, SkillArgType& type);

// The speed and the durations are as in the skill's row; the others are its percentages as fractions.
struct SkillArg {
  SkillArg() = default;
  // Positions 1 to 3 of `skillArgTypes` say what Param1 to Param3 mean. Attack takes AttackParam wherever it stands.
  SkillArg(const std::vector<SkillArgType>& skillArgTypes, const GameSkillInfo& gameSkillInfo);

  float ArgAttack = 0;
  float ArgAddReduceAttack = 0;
  float ArgArmor = 0;
  float ArgArmor1 = 0;
  float ArgAttackRate = 0;
  float ArgMoveSpeed = 0;
  float ArgCritical = 0;
  float ArgCriticalDamage = 0;
  float ArgDodog = 0;
  float ArgHit = 0;
  float ArgDuration = 0;
  float ArgDuration1 = 0;
  float ArgHP = 0;
};

}  // namespace Game

/*
 * Turns a skill record's parameters into the named numbers of a cast. One table links each kind's
 * template name, its SkillArg field and its divisor; Parse searches it by name, and the
 * constructor indexes it by enum value.
 */
#include "battle/skills/skill_arg.h"

#include <stdexcept>

#include "client/skills/skill_info.h"

namespace Game {
namespace {

struct ArgKind {
  std::string_view name;
  float SkillArg::*value;
  float divisor;
};

// By SkillArgType.
constexpr ArgKind kKinds[] = {
    {"None", nullptr, 1},
    {"Attack", &SkillArg::ArgAttack, 100},
    {"HP", &SkillArg::ArgHP, 100},
    {"ArgArmor", &SkillArg::ArgArmor, 100},
    {"ArgArmor1", &SkillArg::ArgArmor1, 100},
    {"ArgAttackRate", &SkillArg::ArgAttackRate, 100},
    {"ArgMoveSpeed", &SkillArg::ArgMoveSpeed, 1},
    {"ArgCritical", &SkillArg::ArgCritical, 100},
    {"ArgCriticalDamage", &SkillArg::ArgCriticalDamage, 100},
    {"ArgDodog", &SkillArg::ArgDodog, 100},
    {"ArgHit", &SkillArg::ArgHit, 100},
    {"ArgDuration", &SkillArg::ArgDuration, 1},
    {"ArgDuration1", &SkillArg::ArgDuration1, 1},
    {"ArgAddReduceAttack", &SkillArg::ArgAddReduceAttack, 100},
};

// Position 0 and positions past 3 have no parameter and yield 0.
float GetArg(const SkillInfo& record, size_t index) {
  constexpr float (SkillInfo::*kParams[])() const = {&SkillInfo::Param1, &SkillInfo::Param2, &SkillInfo::Param3};
  return index >= 1 && index <= std::size(kParams) ? (record.*kParams[index - 1])() : 0;
}

}  // namespace

void Parse(std::string_view text, SkillArgType& type) {
  const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](auto& entry) { return entry.name == text; });
  if (kind == std::end(kKinds))
    throw std::invalid_argument('"' + std::string(text) + "\" is no kind of skill parameter");
  // The entry's place in the table becomes the enum value, so both must keep the same order.
  type = static_cast<SkillArgType>(kind - kKinds);
}

SkillArg::SkillArg(const std::vector<SkillArgType>& skillArgTypes, const GameSkillInfo& gameSkillInfo) {
  const SkillPtr& record = gameSkillInfo.SkillInfo;
  // A null record skips the loop and leaves the defaults of 0.
  for (size_t position = 0; record && position < skillArgTypes.size(); ++position) {
    const SkillArgType type = skillArgTypes[position];
    const auto index = static_cast<size_t>(type);
    // None has a null member pointer, which must not be written through.
    if (type == SkillArgType::None || index >= std::size(kKinds)) continue;
    const float parameter = type == SkillArgType::Attack ? record->AttackParam() : GetArg(*record, position);
    // With the types Attack, ArgArmor, an AttackParam of 150 and a Param1 of 30 give ArgAttack 1.5
    // and ArgArmor 0.3. A kind listed twice keeps the later value.
    this->*kKinds[index].value = parameter / kKinds[index].divisor;
  }
}

}  // namespace Game

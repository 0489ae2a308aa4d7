/*
 * Shared groundwork for effects: scaling an attack by the cast's numbers, repeating a step over
 * time, and rejecting template numbers that are not positive.
 */
#include "battle/skills/skill_affect_base.h"

#include "client/util/saturate.h"
#include "engine/assets/binder.h"

namespace Game {
namespace {

template <class Number>
void BindAboveZero(Binder& bind, std::string_view name, Number& field) {
  bind.Field(name, field);
  if (field <= 0) bind.Element().Fail("needs " + std::string(name) + " above 0");
}

}  // namespace

void SkillAffectBase::Bind(Binder& bind) {
  SkillBaseAssist::Bind(bind);
  bind.Field("SkillArgIndex", SkillArgIndex);
}

// Rounds down: an attack of 25 with ArgAttack 1.5 gives 37.
int SkillAffectBase::ScaledIfGiven(int attack) const {
  return Arg().ArgAttack != 0 ? FloorToInt(Arg().ArgAttack * attack) : attack;
}

Routine SkillAffectBase::Ticks(LifeHandle<Character> target, int count, float interval,
                               std::function<void(Character&)> tick) {
  for (int i = 0; i < count; ++i) {
    // Tested on each pass, as the target's life may end during a wait. Three ticks 0.5 apart fall
    // at 0, 0.5 and 1.
    if (target) tick(*target);
    co_await Seconds(interval);
  }
}

void SkillAffectBase::BindPositive(Binder& bind, std::string_view name, int& field) {
  BindAboveZero(bind, name, field);
}

void SkillAffectBase::BindPositive(Binder& bind, std::string_view name, float& field) {
  BindAboveZero(bind, name, field);
}

}  // namespace Game

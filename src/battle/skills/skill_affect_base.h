// An effect does one thing to one figure that a condition has hit. The kinds are in the *_affects.cpp files; only
// templates name them.
#pragma once

#include <functional>
#include <string_view>

#include "battle/skills/skill_base.h"
#include "engine/scene/life_handle.h"

namespace Game {

class SkillAffectBase : public SkillBaseAssist {
 public:
  void Bind(Binder& bind) override;

  // Returns at once; what takes time goes on by itself, and only ever reaches the target's present life.
  virtual void Affect(Character& user, Character& target) = 0;

  // 0 reads the first of the cast's paired values (ArgDuration, ArgArmor), anything else the second.
  int SkillArgIndex = 0;

 protected:
  const SkillArg& Arg() const { return skillBase->Arg; }
  float Duration() const { return SkillArgIndex == 0 ? Arg().ArgDuration : Arg().ArgDuration1; }

  // `attack` times the cast's ArgAttack, or as it is for a cast without one.
  int ScaledIfGiven(int attack) const;

  // Calls `tick` that many times, the first at once, and waits `interval` after each.
  Routine Ticks(LifeHandle<Character> target, int count, float interval, std::function<void(Character&)> tick);

  // For a count or an interval, of which 0 makes no sense.
  static void BindPositive(Binder& bind, std::string_view name, int& field);
  static void BindPositive(Binder& bind, std::string_view name, float& field);
};

}  // namespace Game

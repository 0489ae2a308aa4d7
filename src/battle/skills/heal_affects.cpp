// The effects that heal.
#include "battle/figures/character_health.h"
#include "battle/skills/skill_affect_base.h"
#include "client/heroes/hero_info.h"
#include "client/util/saturate.h"
#include "engine/assets/binder.h"

namespace Game {
namespace {

// At once, by the attack in the caster's record.
class SkillAffectHPyAttack : public SkillAffectBase {
  void Affect(Character& user, Character& target) override {
    target.health->Cure(ScaledIfGiven(user.HeroInfo->NowAttr.Attack));
  }
};

// At every Interval from now up to and including the duration, for as long as the instance lives.
class LastingHeal : public SkillAffectBase {
  void Bind(Binder& bind) override {
    SkillAffectBase::Bind(bind);
    BindPositive(bind, "Interval", interval);
  }

  virtual int PerTick(const Character& target) const = 0;

  void Affect(Character& /*user*/, Character& target) override {
    const int count = SaturatedSum(FloorToInt(Duration() / interval), 1);
    StartRoutine(Ticks(target, count, interval, [hp = PerTick(target)](Character& ally) { ally.health->Cure(hp); }));
  }

  float interval = 1;
};

class SkillAffectHPByMaxHP : public LastingHeal {
  int PerTick(const Character& target) const override { return FloorToInt(Arg().ArgHP * target.health->MaxHP); }
};

class SkillAffectHPByTime : public LastingHeal {
  int PerTick(const Character& /*target*/) const override { return FloorToInt(Arg().ArgHP); }
};

const ComponentType<SkillAffectHPyAttack> kHPyAttack("SkillAffectHPyAttack");
const ComponentType<SkillAffectHPByMaxHP> kHPByMaxHP("SkillAffectHPByMaxHP");
const ComponentType<SkillAffectHPByTime> kHPByTime("SkillAffectHPByTime");

}  // namespace
}  // namespace Game

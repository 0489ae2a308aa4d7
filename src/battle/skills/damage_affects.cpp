// The effects that wound, at once or in ticks.
#include "battle/figures/components.h"
#include "battle/skills/damage_helper.h"
#include "battle/skills/skill_affect_base.h"
#include "client/heroes/hero_info.h"
#include "client/util/saturate.h"
#include "engine/assets/binder.h"

namespace Game {
namespace {

using DamageHelper::DamageCalc;

int TicksIn(float duration, float interval) { return WholeToInt(std::trunc(duration / interval)); }

class FormulaDamage : public SkillAffectBase {
 protected:
  void Bind(Binder& bind) override {
    SkillAffectBase::Bind(bind);
    bind.Field("IsDodge", isDodge);
    bind.Field("IsCritical", isCritical);
  }

  // The instance goes back to the pool with the end of the ticks, unless it has moved on to another cast.
  Routine ThenDespawn(Routine ticks) {
    const CastPtr cast = skillBase->SkillInfo;
    co_await std::move(ticks);
    if (skillBase->SkillInfo == cast && Object().IsActiveInScene()) skillBase->Despawn();
  }

  bool isDodge = true;
  bool isCritical = true;
};

class SkillAffectDamage : public FormulaDamage {
  void Bind(Binder& bind) override {
    FormulaDamage::Bind(bind);
    bind.Field("DamageRate", damageRate);
    bind.Field("MustCritical", mustCritical);
  }

  void Affect(Character& user, Character& target) override {
    if (Arg().ArgAttack != 0) damageRate = Arg().ArgAttack;
    const int attack = FloorToInt(damageRate * user.attack->Attack);
    target.health->RealDamage(user, mustCritical ? DamageHelper::DamageCalcMustCritical(user, target, attack, true)
                                                 : DamageCalc(user, target, attack, isDodge, isCritical, true));
  }

  float damageRate = 1;
  bool mustCritical = false;
};

// By the attack in the caster's record, whatever skills have done to the figure's.
class SkillAffectExtraDamage : public SkillAffectBase {
  void Affect(Character& user, Character& target) override {
    const int attack = FloorToInt(Arg().ArgAttack * user.HeroInfo->NowAttr.Attack);
    target.health->RealDamage(user, DamageCalc(user, target, attack, true, true, true));
  }
};

// One pass of the formula, dealt in ticks that show no number and outlast the instance.
class LingeringDamage : public FormulaDamage {
 protected:
  int Total(Character& user, Character& target) const {
    return DamageCalc(user, target, FloorToInt(Arg().ArgAttack * user.attack->Attack), isDodge, isCritical, false);
  }

  void Deal(Handle<Character> user, Character& target, int amount, int count, float interval) {
    const auto tick = [user, amount](Character& victim) { victim.health->RealDamage(*user, amount); };
    StartFreeRoutine(ThenDespawn(Ticks(target, count, interval, tick)));
  }
};

// The whole amount at every Interval.
class SkillAffectDamageBySeconds : public LingeringDamage {
  void Bind(Binder& bind) override {
    LingeringDamage::Bind(bind);
    BindPositive(bind, "Interval", interval);
  }

  void Affect(Character& user, Character& target) override {
    Deal(user, target, Total(user, target), TicksIn(Duration(), interval), interval);
  }

  float interval = 1;
};

// The amount shared among DamageTimes ticks.
class SkillAffectDamageByTime : public LingeringDamage {
  void Bind(Binder& bind) override {
    LingeringDamage::Bind(bind);
    BindPositive(bind, "DamageTimes", damageTimes);
  }

  void Affect(Character& user, Character& target) override {
    Deal(user, target, Total(user, target) / damageTimes, damageTimes, Duration() / damageTimes);
  }

  int damageTimes = 3;
};

// The attack shared among several sure hits, for as long as the instance lives.
class SkillAffectDamageTimes : public FormulaDamage {
  void Bind(Binder& bind) override {
    FormulaDamage::Bind(bind);
    BindPositive(bind, "Times", times);
    bind.Field("Time", time);
  }

  void Affect(Character& user, Character& target) override {
    const auto hit = [maker = Handle<Character>(user),
                      attack = ScaledIfGiven(user.attack->Attack) / times](Character& victim) {
      victim.health->RealDamage(*maker, DamageCalc(*maker, victim, attack, false, false, true));
    };
    StartRoutine(ThenDespawn(Ticks(target, times, time, hit)));
  }

  int times = 3;
  float time = 1;
};

// A share of the caster's own maximum health at every Interval, past every defence, for as long as the instance lives.
class SkillAffectMaxHPDamage : public SkillAffectBase {
  void Bind(Binder& bind) override {
    SkillAffectBase::Bind(bind);
    BindPositive(bind, "Interval", interval);
  }

  void Affect(Character& user, Character& target) override {
    const int amount = FloorToInt(Arg().ArgHP * user.health->MaxHP);
    const auto tick = [amount](Character& victim) { victim.health->RealDamage(victim, amount); };
    StartRoutine(Ticks(target, TicksIn(Duration(), interval), interval, tick));
  }

  float interval = 0;
};

const ComponentType<SkillAffectDamage> kDamage("SkillAffectDamage");
const ComponentType<SkillAffectExtraDamage> kExtraDamage("SkillAffectExtraDamage");
const ComponentType<SkillAffectDamageBySeconds> kDamageBySeconds("SkillAffectDamageBySeconds");
const ComponentType<SkillAffectDamageByTime> kDamageByTime("SkillAffectDamageByTime");
const ComponentType<SkillAffectDamageTimes> kDamageTimes("SkillAffectDamageTimes");
const ComponentType<SkillAffectMaxHPDamage> kMaxHPDamage("SkillAffectMaxHPDamage");

}  // namespace
}  // namespace Game

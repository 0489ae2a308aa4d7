// The effects that raise or lower one of a figure's values for a while. They stack, and outlast the skill's instance.
#include <limits>
#include <map>

#include "battle/figures/components.h"
#include "battle/skills/skill_affect_base.h"
#include "client/heroes/hero_info.h"
#include "client/util/saturate.h"
#include "engine/assets/binder.h"
#include "engine/core/per_run.h"

namespace Game {
namespace {

// No value goes below 0.
float Plus(float value, float amount) { return std::max(value + amount, 0.0f); }
int Plus(int value, int amount) { return std::max(SaturatedSum(value, amount), 0); }

// What an undo could not take off a value, because a cut that is still in force has left too little.
struct Debt {
  LifeHandle<Character> figure;
  double amount = 0;
};

// The end of that cut settles the debt, so that the value comes back to where it began in whatever order changes end.
template <class Value>
void Undo(Character& figure, Value& value, double amount) {
  Debt& debt = PerRun<std::map<const Value*, Debt>>()[&value];
  const double restored = value + amount - (debt.figure ? debt.amount : 0);
  value = static_cast<Value>(std::clamp<double>(restored, 0, std::numeric_limits<Value>::max()));
  debt = {figure, std::max(-restored, 0.0)};
}

class TimedChange : public SkillAffectBase {
 protected:
  void Bind(Binder& bind) override {
    SkillAffectBase::Bind(bind);
    bind.Field("IsAdd", isAdd);
  }

  // `value` belongs to a component of `figure`. The undo takes back what was really applied, which is less than the
  // amount when the value stops at 0.
  template <class Value>
  void Change(Character& figure, Value& value, int amount) {
    const Value before = value;
    value = Plus(value, static_cast<Value>(isAdd ? amount : SaturatedProduct(amount, -1)));
    CallInSameLife(figure, Duration(), [&figure, &value, undo = before - value] { Undo(figure, value, undo); });
  }

 private:
  bool isAdd = true;
};

// A change to the caster or the target, by a share of a value in either one's record, or else by a flat amount.
class AimedChange : public TimedChange {
 protected:
  explicit AimedChange(std::string_view fromUserName = "IsAddAttackFromUser") : fromUserName(fromUserName) {}

  void Bind(Binder& bind) override {
    TimedChange::Bind(bind);
    bind.Field("IsAffectTarget", isAffectTarget);
    bind.Field("IsBaseOnCharacterAttack", isBaseOnCharacterAttack);
    bind.Field(fromUserName, isFromUser);
  }

  virtual void Apply(Character& figure, const Attr& source) = 0;

  int Amount(float arg, float sourceValue) const {
    return isBaseOnCharacterAttack ? FloorToInt(arg * sourceValue) : WholeToInt(std::trunc(arg * 100));
  }

 private:
  void Affect(Character& user, Character& target) final {
    Apply(isAffectTarget ? target : user, (isFromUser ? user : target).HeroInfo->NowAttr);
  }

  std::string_view fromUserName;
  bool isAffectTarget = false;
  bool isBaseOnCharacterAttack = true;
  bool isFromUser = true;
};

enum class AffectArmorType { PhysicalArmor, MagicArmor };

class SkillAffectArmor : public AimedChange {
 public:
  SkillAffectArmor() : AimedChange("IsAddArmorFromUser") {}

 private:
  void Bind(Binder& bind) override {
    AimedChange::Bind(bind);
    bind.Choice("Type", type, {"PhysicalArmor", "MagicArmor"});
  }

  void Apply(Character& figure, const Attr& source) override {
    const float arg = SkillArgIndex == 0 ? Arg().ArgArmor : Arg().ArgArmor1;
    if (type == AffectArmorType::PhysicalArmor) {
      Change(figure, figure.health->P_Armor, Amount(arg, source.P_Armor));
    } else {
      Change(figure, figure.health->M_Armor, Amount(arg, source.M_Armor));
    }
  }

  AffectArmorType type = AffectArmorType::PhysicalArmor;
};

class SkillAffectAttack : public AimedChange {
  void Apply(Character& figure, const Attr& source) override {
    Change(figure, figure.attack->Attack, Amount(Arg().ArgAddReduceAttack, source.Attack));
  }
};

// Changes the interval between strikes by whole seconds, so adding slows the figure down.
class SkillAffectAttackRate : public AimedChange {
  void Apply(Character& figure, const Attr& source) override {
    Change(figure, figure.attack->AttackRate, Amount(Arg().ArgAttackRate, source.AttackRate));
  }
};

class SkillAffectMoveSpeed : public AimedChange {
  void Apply(Character& figure, const Attr& source) override {
    Change(figure, figure.move->Speed, Amount(Arg().ArgMoveSpeed, source.MoveSpeed));
  }
};

// These two always change the caster.

class SkillAffectCritical : public TimedChange {
  void Affect(Character& user, Character& /*target*/) override {
    Change(user, user.attack->Critical, FloorToInt(Arg().ArgCritical * user.HeroInfo->ExtraAttr.Critical));
  }
};

class SkillAffectDodge : public TimedChange {
  void Affect(Character& user, Character& /*target*/) override {
    Change(user, user.health->Dodge, FloorToInt(Arg().ArgDodog * user.HeroInfo->ExtraAttr.Dodge));
  }
};

const ComponentType<SkillAffectArmor> kArmor("SkillAffectArmor");
const ComponentType<SkillAffectAttack> kAttack("SkillAffectAttack");
const ComponentType<SkillAffectAttackRate> kAttackRate("SkillAffectAttackRate");
const ComponentType<SkillAffectMoveSpeed> kMoveSpeed("SkillAffectMoveSpeed");
const ComponentType<SkillAffectCritical> kCritical("SkillAffectCritical");
const ComponentType<SkillAffectDodge> kDodge("SkillAffectDodge");

}  // namespace
}  // namespace Game

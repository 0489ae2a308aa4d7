// The conditions that choose their figures once in a cast.
#include "battle/figures/components.h"
#include "battle/game_team.h"
#include "battle/skills/skill_condition_base.h"
#include "engine/assets/binder.h"
#include "engine/core/random.h"

namespace Game {
namespace {

// The caster, even one that has died during the wait.
class SkillConditionSelf : public SkillConditionBase {
  void OnSlotAffect() override {
    PlaceAt(Caster());
    UpdateLayer();
    // The caster is hit directly, without Select, so no filter can drop it.
    AfterDelay([this] { Hit(Caster()); });
  }

  void OnUpdate() override {
    // Follows the caster from update to update. HasCast is asked before Caster() is read, so an
    // update without a cast does nothing.
    if (HasCast()) PlaceAt(Caster());
  }
};

// Places itself and picks its targets inside the callback, so what IsEnemy says at the end of the
// wait decides, not what it said at the cast.
class SkillConditionAllEnemy : public SkillConditionBase {
  void OnSlotAffect() override {
    AfterDelay([this] {
      PlaceAt(Caster());
      Select([this](const Character& figure) { return IsEnemy(figure); });
      HitSelected();
    });
  }
};

class SkillConditionAllTeammate : public SkillConditionBase {
  void Bind(Binder& bind) override {
    SkillConditionBase::Bind(bind);
    bind.Field("IsIncludeSelf", isIncludeSelf);
  }

  void OnSlotAffect() override {
    AfterDelay([this] {
      Select([this](const Character& figure) {
        // Not being an enemy says nothing about being alive, so both are asked. The caster is told
        // apart by its address.
        return figure.health->IsAlive() && !IsEnemy(figure) && (isIncludeSelf || &figure != &Caster());
      });
      HitSelected();
    });
  }

  bool isIncludeSelf = true;
};

// The few with the smallest share of their health left.
class WeakestCondition : public SkillConditionBase {
 protected:
  void Bind(Binder& bind) override {
    SkillConditionBase::Bind(bind);
    bind.Field("TargetCount", targetCount);
  }

  void HitWeakest(Characters candidates) {
    // Sorts by share, not by points: 30 of 100 (0.3) comes before 20 of 40 (0.5). The sort is
    // stable, so equal shares keep the order of the candidates.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Handle<Character>& a, const Handle<Character>& b) {
      return a->health->HPFraction() < b->health->HPFraction();
    });
    // Clamped at both ends: a count of 3 with two candidates keeps 2, where a plain resize would
    // append null handles, and a count of -1 keeps none instead of turning into a huge size.
    candidates.resize(std::clamp(targetCount, 0, static_cast<int>(candidates.size())));
    // Fills by hand the list that Select fills in other conditions, so that HitSelected works on
    // the chosen few.
    AffectCharacters = std::move(candidates);
    HitSelected();
  }

 private:
  int targetCount = 1;
};

class SkillConditionEnemyMinHP : public WeakestCondition {
  void OnSlotAffect() override {
    AfterDelay([this] {
      PlaceAt(Caster());
      // The living are listed only when the wait is over, so an enemy that dies during it doesn't
      // use up one of the targetCount places.
      HitWeakest(Caster().OppositeTeam().LivingMembers());
    });
  }
};

class SkillConditionTeamMinHP : public WeakestCondition {
  void Bind(Binder& bind) override {
    WeakestCondition::Bind(bind);
    bind.Field("IsIncludeSelf", isIncludeSelf);
  }

  void OnSlotAffect() override {
    PlaceAt(Caster());
    UpdateLayer();
    AfterDelay([this] {
      Characters candidates = Caster().MyTeam->LivingMembers();
      // Done before the sort and the cut. With a count of 1 and the caster weakest, the next
      // weakest is hit; removing the caster afterwards would leave nobody.
      if (!isIncludeSelf) std::erase(candidates, &Caster());
      HitWeakest(std::move(candidates));
    });
  }

  bool isIncludeSelf = true;
};

// Those within a circle: the enemies, or without IsAffectEnemy everyone.
class CircleCondition : public SkillConditionBase {
 protected:
  explicit CircleCondition(float range) : range(range) {}

  void Bind(Binder& bind) override {
    SkillConditionBase::Bind(bind);
    bind.Field("Range", range);
    bind.Field("IsAffectEnemy", isAffectEnemy);
  }

  void HitCircle() {
    SelectWithin(range, isAffectEnemy);
    HitSelected();
  }

 private:
  float range;
  bool isAffectEnemy = true;
};

// A circle that moves with the caster until the wait is over.
class SkillConditionRange : public CircleCondition {
 public:
  SkillConditionRange() : CircleCondition(0) {}

 private:
  void OnSlotAffect() override {
    PlaceAt(Caster());
    // The callback doesn't place the circle again, as OnUpdate has been moving it along during the
    // wait.
    AfterDelay([this] { HitCircle(); });
  }

  void OnUpdate() override {
    if (HasCast()) PlaceAt(Caster());
  }
};

// A circle round the caster's target, at once.
class SkillConditionTargetArea : public CircleCondition {
 public:
  SkillConditionTargetArea() : CircleCondition(1) {}

 private:
  void Bind(Binder& bind) override {
    CircleCondition::Bind(bind);
    bind.Field("IsEffectSpawnOnSelf", isEffectSpawnOnSelf);
    bind.Field("IsFollowUser", isFollowUser);
  }

  void OnSlotAffect() override {
    // Without a centre the circle stays where it is, and the selection still runs from there.
    if (const Character* centre = Centre()) PlaceAt(*centre);
    HitCircle();
  }

  // Tries the caster if so configured, then the caster's current attack target, then the first
  // living enemy. Null when none of these exists.
  const Character* Centre() const {
    if (isEffectSpawnOnSelf) return &Caster();
    if (const Character* target = Caster().attack->AttackTarget.Get()) return target;
    const Characters living = Caster().OppositeTeam().LivingMembers();
    return living.empty() ? nullptr : living.front().Get();
  }

  void OnUpdate() override {
    // The targets were already selected in OnSlotAffect, so following the caster moves the effect
    // without choosing anyone new.
    if (isFollowUser && HasCast()) PlaceAt(Caster());
  }

  bool isEffectSpawnOnSelf = false;
  bool isFollowUser = false;
};

// Every enemy or a random one, at once and without a follow-up visual.
class SkillConditonEnemyTarget : public SkillConditionBase {
  void Bind(Binder& bind) override {
    SkillConditionBase::Bind(bind);
    bind.Field("IsRandomOne", isRandomOne);
  }

  void OnSlotAffect() override {
    Select([this](const Character& figure) { return IsEnemy(figure); });
    // Pick needs at least one figure to choose from, so an empty selection has to leave here.
    if (AffectCharacters.empty()) return;
    // Both arms yield a temporary list, a copy even when every enemy is meant, so the loop doesn't
    // depend on AffectCharacters staying unchanged while figures are affected.
    for (const auto& enemy : isRandomOne ? Characters{Random().Pick(AffectCharacters)} : AffectCharacters) {
      PlaceAt(*enemy);
      AffectOne(*enemy);
    }
  }

  bool isRandomOne = false;
};

const ComponentType<SkillConditionSelf> kSelf("SkillConditionSelf");
const ComponentType<SkillConditionAllEnemy> kAllEnemy("SkillConditionAllEnemy");
const ComponentType<SkillConditionAllTeammate> kAllTeammate("SkillConditionAllTeammate");
const ComponentType<SkillConditionEnemyMinHP> kEnemyMinHP("SkillConditionEnemyMinHP");
const ComponentType<SkillConditionTeamMinHP> kTeamMinHP("SkillConditionTeamMinHP");
const ComponentType<SkillConditionRange> kRange("SkillConditionRange");
const ComponentType<SkillConditionTargetArea> kTargetArea("SkillConditionTargetArea");
const ComponentType<SkillConditonEnemyTarget> kEnemyTarget("SkillConditonEnemyTarget");

}  // namespace
}  // namespace Game

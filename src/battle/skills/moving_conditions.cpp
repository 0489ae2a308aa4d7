// The conditions that make a skill travel, and those that find their figures by touching them.
#include <limits>

#include "battle/clutter.h"
#include "battle/figures/components.h"
#include "battle/game_manager.h"
#include "battle/game_team.h"
#include "battle/skills/skill_condition_base.h"
#include "battle/skills/skill_effect.h"
#include "engine/assets/binder.h"
#include "engine/assets/template.h"
#include "engine/physics/trigger.h"
#include "engine/time/time.h"

namespace Game {
namespace {

// The rotation that points an object's up axis along `heading`.
Vec3 Facing(Vec2 heading) { return {0, 0, heading == Vec2{0} ? 0 : Degrees(std::atan2(-heading.x, heading.y))}; }

// A condition that may hear of the figures that its own trigger touches.
class TouchingCondition : public SkillConditionBase {
 protected:
  virtual void OnContactBegin(Character& /*figure*/) {}
  virtual void OnContactEnd(Character& /*figure*/) {}

  void UseTrigger(Binder& bind) {
    trigger = GetComponent<Trigger>();
    if (!trigger) bind.Element().Fail("needs a CircleTrigger or a BoxTrigger beside it");
    trigger->ContactBegan.Add(*this, [this](Trigger& other) { Pass(other, &TouchingCondition::OnContactBegin); });
    trigger->ContactEnded.Add(*this, [this](Trigger& other) { Pass(other, &TouchingCondition::OnContactEnd); });
  }

  bool IsUnderWay() const { return isActive && HasCast(); }

  Handle<Trigger> trigger;
  bool isActive = false;

 private:
  void Pass(const Trigger& other, void (TouchingCondition::*handler)(Character&)) {
    Character* figure = other.GetComponent<Character>();
    if (figure && IsUnderWay()) (this->*handler)(*figure);
  }
};

// A shot that follows one figure, dead or alive. Its picture points up.
class HomingCondition : public TouchingCondition {
 protected:
  explicit HomingCondition(float speed) : speed(speed) {}

  void Bind(Binder& bind) override {
    SkillConditionBase::Bind(bind);
    bind.Field("speed", speed);
  }

  void Launch(Character* target, Vec3 offset) {
    AffectCharacters.assign(1, target);
    quarry = target;
    PlaceAt(Caster(), offset);
    lookOffset = Caster().DrawnOffset();
    isActive = true;
    if (!target) return;
    if (trigger) trigger->WatchOnly(target->GetComponent<Trigger>());
    Fly(0);
  }

  Character* Target() const { return AffectCharacters.front().Get(); }

  // The target, unless it has since gone back to its pool or been revived.
  Character* Quarry() const { return quarry.Get(); }
  virtual void OnArrive() { End(); }

  void End() {
    isActive = false;
    skillBase->Despawn();
  }

  Vec3 DrawnPosition() const { return Object().Position() + Vec3{lookOffset, 0}; }

 private:
  void OnUpdate() override {
    if (IsUnderWay() && Target() && Fly(speed * Time::Delta())) OnArrive();
  }

  // True on arrival. The picture travels from where the caster is drawn to where the target is.
  bool Fly(float step) {
    const Vec3 destination = Target()->Position() + skillBase->SkillOffset;
    const Vec3 dir = destination - Object().Position();
    const Vec2 lookDrift = Target()->DrawnOffset() - lookOffset;
    const Vec3 next = MoveTowards(Object().Position(), destination, step);
    Object().SetRotation(Facing(dir));
    Object().SetPosition(next);
    lookOffset += lookDrift * (step < Length(dir) ? step / Length(dir) : 1);
    ShiftLook(lookOffset);
    if (look) look->SetRotation(Facing(Vec2(dir) + lookDrift));
    return next == destination;
  }

  float speed;
  Vec2 lookOffset{0};
  LifeHandle<Character> quarry;
};

// After the wait, flies to the nearest figure of one side and hits it. With IsFront it hits without flying.
class SkillConditionCloseTarget : public HomingCondition {
 public:
  SkillConditionCloseTarget() : HomingCondition(5) {}

 private:
  void Bind(Binder& bind) override {
    HomingCondition::Bind(bind);
    bind.Field("IsAffectEnemy", isAffectEnemy);
  }

  void OnSlotAffect() override {
    isActive = false;
    const LifeHandle<Character> target = Nearest();
    if (!target) return UpdateLayer();
    // Hiding the instance also ends its lifetime, so that the shot lives until it arrives.
    Object().SetActive(false);
    AfterDelay([this, target] {
      if (!target) return End();
      if (IsFront) ShowFront();
      Object().SetActive(true);
      Caster().skill->SetDirection(*target);
      Launch(target.Get(), Vec3{0});
      UpdateLayer();
      if (!IsFront) return;
      End();
      AffectOne(*target);
    });
  }

  Character* Nearest() const {
    Character* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const auto& member : (isAffectEnemy ? Caster().OppositeTeam() : *Caster().MyTeam).Members()) {
      const float distance = SquaredLength(member->Position() - Caster().Position());
      if (distance >= least || !member->ai->CanBeTargeted()) continue;
      least = distance;
      nearest = member.Get();
    }
    return nearest;
  }

  void OnArrive() override {
    End();
    if (Quarry()) Hit(*Quarry());
  }

  bool isAffectEnemy = true;
};

// Hits its figure on touching it, and nothing if it arrives without a touch.
class TouchingShot : public HomingCondition {
 protected:
  TouchingShot() : HomingCondition(2) {}

  void Bind(Binder& bind) override {
    HomingCondition::Bind(bind);
    UseTrigger(bind);
  }

  void OnContactBegin(Character& figure) override {
    if (&figure != Quarry()) return;
    AffectOne(figure);
    End();
    if (hitEff && HasRoomForEffect()) GameManager::Ins()->SkillsPool->Spawn(hitEff, DrawnPosition());
  }

  Asset<Template> hitEff;
};

// At the target of a normal strike.
class SkillConditionSlot : public TouchingShot {
  void Bind(Binder& bind) override {
    TouchingShot::Bind(bind);
    bind.Field("HitEff", hitEff);
  }

  void OnSlotAffect() override { Launch(skillBase->SkillInfo->Target.Get(), skillBase->SkillOffset); }
};

// At whomever the caster is attacking.
class SkillConditionSlotNormalAttack : public TouchingShot {
  void OnSlotAffect() override { Launch(Caster().attack->AttackTarget.Get(), skillBase->SkillOffset); }
};

// Sets off towards the caster's target and keeps going for the instance's lifetime.
class StraightCondition : public TouchingCondition {
 protected:
  void Bind(Binder& bind) override {
    SkillConditionBase::Bind(bind);
    bind.Field("speed", speed);
    bind.Field("IsRotate", isRotate);
    UseTrigger(bind);
  }

  void Launch(Vec3 offset) {
    const Character* target = Caster().attack->AttackTarget.Get();
    dir = target ? Normalized(target->Position() - Caster().Position()) : Vec3{0};
    // With the target on the caster's own spot there is nothing to aim by.
    if (dir == Vec3{0}) dir.x = Sign(Caster().move->NowDiection);
    if (isRotate) Object().SetRotation(Facing(dir));
    PlaceAt(Caster(), offset);
    isActive = true;
  }

  void OnUpdate() override {
    if (IsUnderWay()) Object().Translate(dir * speed * Time::Delta());
  }

 private:
  float speed = 2;
  bool isRotate = true;
  Vec3 dir{0};
};

// Pierces every enemy in its way.
class SkillConditionMove : public StraightCondition {
  void OnSlotAffect() override { Launch(Vec3{0}); }

  void OnContactBegin(Character& figure) override {
    if (IsEnemy(figure)) AffectOne(figure);
  }
};

// Strikes, again and again, the enemies that it touches and that are within Range of its centre.
class SkillConditionMoveAround : public StraightCondition {
  void Bind(Binder& bind) override {
    StraightCondition::Bind(bind);
    bind.Field("Range", range);
    bind.Field("AffectTime", affectTime);
  }

  void OnSlotAffect() override {
    time = 0;
    Launch(skillBase->SkillOffset);
  }

  void OnContactBegin(Character& figure) override {
    if (!Caster().MyTeam->IsTeammate(figure)) AffectCharacters.push_back(figure);
  }

  void OnContactEnd(Character& figure) override { std::erase(AffectCharacters, &figure); }

  void OnUpdate() override {
    if (!IsUnderWay()) return;
    StraightCondition::OnUpdate();
    time -= Time::Delta();
    if (time > 0) return;
    time = affectTime;
    for (const auto& figure : AffectCharacters) {
      const bool isNear = SquaredLength(figure->Position() - Object().Position()) <= range * range;
      if (isNear && figure->health->IsAlive()) AffectOne(*figure);
    }
  }

  float range = 2;
  float affectTime = 1;
  float time = 0;  // Until the next pulse.
};

// Flies the way the caster faces for MoveTime, and then bursts.
class SkillConditionFireAndExplose : public SkillConditionBase {
  void Bind(Binder& bind) override {
    SkillConditionBase::Bind(bind);
    bind.Field("Speed", speed);
    bind.Field("MoveTime", flightTime);
    bind.Field("ExploseRange", exploseRange);
  }

  void OnSlotAffect() override {
    direction = Caster().move->NowDiection;
    PlaceAt(Caster());
    moveTime = flightTime;
  }

  void OnUpdate() override {
    if (moveTime <= 0 || !HasCast()) return;
    moveTime -= Time::Delta();
    Object().Translate({Sign(direction) * speed * Time::Delta(), 0, 0});
    if (moveTime <= 0) OnExplose();
  }

  void OnExplose() {
    SelectWithin(exploseRange, true);
    AffectSelected();
    if (!HasCast() || !skillBase->SkillEffect) return;
    const SceneObject& picture = look ? *look : Object();
    skillBase->SkillEffect->SpawnNextSkillEffect(*skillBase->SkillInfo, picture.Position());
  }

  float speed = 2;
  float flightTime = 1;
  float exploseRange = 3;
  float moveTime = 0;  // What is left of the flight.
  MoveDirection direction = MoveDirection::Right;
};

// Lies where the caster stood, and strikes each enemy a wait after touching it.
class SkillConditionStraghtLine : public TouchingCondition {
  void Bind(Binder& bind) override {
    SkillConditionBase::Bind(bind);
    UseTrigger(bind);
  }

  void OnSlotAffect() override {
    isActive = true;
    PlaceAt(Caster());
  }

  void OnContactBegin(Character& touched) override {
    AfterDelay([this, figure = LifeHandle<Character>(touched)] {
      if (!figure || !IsEnemy(*figure)) return;
      AffectOne(*figure);
      ShowFront();
    });
  }
};

const ComponentType<SkillConditionCloseTarget> kCloseTarget("SkillConditionCloseTarget");
const ComponentType<SkillConditionSlot> kSlot("SkillConditionSlot");
const ComponentType<SkillConditionSlotNormalAttack> kSlotNormalAttack("SkillConditionSlotNormalAttack");
const ComponentType<SkillConditionMove> kMove("SkillConditionMove");
const ComponentType<SkillConditionMoveAround> kMoveAround("SkillConditionMoveAround");
const ComponentType<SkillConditionFireAndExplose> kFireAndExplose("SkillConditionFireAndExplose");
const ComponentType<SkillConditionStraghtLine> kStraghtLine("SkillConditionStraghtLine");

}  // namespace
}  // namespace Game

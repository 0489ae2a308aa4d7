// A condition decides which figures a cast reaches and when, and runs its effects on each. The kinds are in
// target_conditions.cpp and moving_conditions.cpp; only templates name them.
#pragma once

#include <functional>
#include <vector>

#include "battle/skills/skill_base.h"

namespace Game {

class SkillAffectBase;

class SkillConditionBase : public SkillBaseAssist {
 public:
  // Without the attribute `Affects`, the effects are those on the condition's own object.
  void Bind(Binder& bind) override;

  virtual void Affect(Character& user, Character& target);

  Characters AffectCharacters;
  std::vector<Handle<SkillAffectBase>> Affects;
  int OrderOffset = 0;
  float DelayTime = 0;
  bool IsFront = false;

 protected:
  // Runs once for each cast.
  virtual void OnSlotAffect() = 0;
  void OnCreate() override;

  // False between casts, and from the moment that a cast's battle is over.
  bool HasCast() const { return skillBase->SkillInfo != nullptr; }
  Character& Caster() const;
  // Alive and not on the caster's side.
  bool IsEnemy(const Character& figure) const;

  // Runs `step` after DelayTime, also when the instance is back in the pool by then, but never for a later cast.
  void AfterDelay(std::function<void()> step);

  // Makes AffectCharacters those of the battle's figures that pass, in the battle's order.
  void Select(const std::function<bool(const Character&)>& passes);
  // The living within `range` of the condition, or only the enemies among them.
  void SelectWithin(float range, bool onlyEnemies);

  // The effects alone, or the effects and then the caster's follow-up visual.
  void AffectOne(Character& target);
  void Hit(Character& target);
  void AffectSelected();
  void HitSelected();
  void ShowFront();

  void PlaceAt(const Character& figure, Vec3 offset = Vec3{0});
  // Draws the condition's pictures that far from the condition.
  void ShiftLook(Vec2 offset);
  // Draws the template's pictures just above the caster.
  void UpdateLayer();

  // The child "Look", if there is one: the pictures that go where the condition goes.
  Handle<SceneObject> look;
};

}  // namespace Game

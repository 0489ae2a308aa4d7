/*
 * Carries a cast from its start to its effects. OnSpawn empties the target list and calls
 * OnSlotAffect, where a derived condition picks figures, at once or through AfterDelay, and then
 * applies its effects with the Affect and Hit helpers. The cast's context on the root is the
 * shared state: once it is null, the remaining effects and visuals are skipped.
 */
#include "battle/skills/skill_condition_base.h"

#include "battle/figures/components.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "battle/skills/skill_affect_base.h"
#include "battle/skills/skill_effect.h"
#include "engine/assets/binder.h"
#include "engine/core/log.h"

namespace Game {

void SkillConditionBase::Bind(Binder& bind) {
  SkillBaseAssist::Bind(bind);
  if (!bind.Field("Affects", Affects)) {
    for (SkillAffectBase* affect : Object().GetComponents<SkillAffectBase>()) Affects.push_back(affect);
  }
  bind.Field("OrderOffset", OrderOffset);
  bind.Field("DelayTime", DelayTime);
  bind.Field("IsFront", IsFront);
}

void SkillConditionBase::OnCreate() {
  look = Object().Find("Look");
  // Subscribed once at creation, because the pooled instance serves many casts; clearing the list
  // drops the previous cast's targets.
  skillBase->OnSpawn.Add(*this, [this] {
    AffectCharacters.clear();
    if (HasCast()) OnSlotAffect();
  });
}

void SkillConditionBase::Affect(Character& user, Character& target) {
  if (Affects.empty()) Log::Info("没有影响逻辑可以执行");
  for (const auto& affect : Affects) {
    // Asked before each effect, as the one before it may have ended the battle.
    if (HasCast()) affect->Affect(user, target);
  }
}

// Throws between casts, so callers that may run late ask HasCast first.
Character& SkillConditionBase::Caster() const {
  if (!HasCast()) throw std::logic_error(Object().Path() + " is not being cast");
  return *skillBase->SkillInfo->User;
}

bool SkillConditionBase::IsEnemy(const Character& figure) const {
  return figure.health->IsAlive() && !Caster().MyTeam->IsTeammate(figure);
}

void SkillConditionBase::AfterDelay(std::function<void()> step) {
  // Holding the shared pointer keeps the old context alive, so a later cast cannot get the same
  // address and pass for this one.
  CallAfter(*this, DelayTime, [this, cast = skillBase->SkillInfo, step = std::move(step)] {
    if (skillBase->SkillInfo == cast) step();
  });
}

void SkillConditionBase::Select(const std::function<bool(const Character&)>& passes) {
  AffectCharacters.clear();
  for (const auto& figure : GameManager::GameInfo()->AllCharacters) {
    if (passes(*figure)) AffectCharacters.push_back(figure);
  }
}

void SkillConditionBase::SelectWithin(float range, bool onlyEnemies) {
  Select([&](const Character& figure) {
    // Compares squares to avoid a root, and includes the edge: with range 5, a figure 3 across and
    // 4 up gives 25 against 25 and is selected.
    return SquaredLength(figure.Position() - Object().Position()) <= range * range &&
           (onlyEnemies ? IsEnemy(figure) : figure.health->IsAlive());
  });
}

// Any hit may be the one that ends the battle, so each step asks again whether the cast still stands.

void SkillConditionBase::AffectOne(Character& target) {
  if (HasCast()) Affect(Caster(), target);
}

void SkillConditionBase::Hit(Character& target) {
  AffectOne(target);
  // Asked again because the effects just applied may have ended the cast; the visual needs its
  // context.
  if (HasCast() && skillBase->SkillEffect) skillBase->SkillEffect->SpawnNextSkillEffect(*skillBase->SkillInfo, target);
}

void SkillConditionBase::AffectSelected() {
  // Walks the member list itself, so an effect must not select anew on this condition while the
  // loop runs.
  for (const auto& target : AffectCharacters) AffectOne(*target);
}

void SkillConditionBase::HitSelected() {
  for (const auto& target : AffectCharacters) Hit(*target);
}

void SkillConditionBase::ShowFront() {
  if (HasCast() && skillBase->SkillEffect) skillBase->SkillEffect->Front(*skillBase->SkillInfo);
}

// The condition sits at the figure's logical position, which SelectWithin measures from, while its
// pictures follow the drawn one.
void SkillConditionBase::PlaceAt(const Character& figure, Vec3 offset) {
  Object().SetPosition(figure.Position() + offset);
  ShiftLook(figure.DrawnOffset());
}

void SkillConditionBase::ShiftLook(Vec2 offset) {
  // Set from the condition's position each time, so offsets do not add up over calls.
  if (look) look->SetPosition(Object().Position() + Vec3{offset, 0});
}

void SkillConditionBase::UpdateLayer() {
  if (!skillBase->SkillEffect) return;
  skillBase->SkillEffect->UpdateLayer(Caster().animation->SortingOrder() + 1, SortingLayer::SkillEffect);
}

}  // namespace Game

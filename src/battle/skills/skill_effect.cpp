/*
 * Spawns a follow-up visual from the effect pool, at a point or on a figure, scaled and flipped to
 * the caster's facing. Front and the overload for a figure both go through the overload for a
 * point, which checks for room, loads the template and spawns it. Front then moves the result and
 * sets its order. The sprites list is filled once at creation, and UpdateLayer writes to it.
 */
#include "battle/skills/skill_effect.h"

#include "battle/clutter.h"
#include "battle/figures/character_animation.h"
#include "battle/figures/character_move.h"
#include "battle/game_manager.h"
#include "battle/skills/auto_despawn.h"
#include "client/heroes/hero_info.h"
#include "engine/assets/binder.h"
#include "framework/resources/u_resources.h"

namespace Game {
namespace {

constexpr int kFrontOrderOffset = 3;

Vec3 Mirror(const Character& caster) { return {Sign(caster.move->NowDiection), 1, 1}; }

}  // namespace

void SkillEffect::Bind(Binder& bind) { bind.Field("ConstPosOffset", ConstPosOffset); }

void SkillEffect::OnCreate() {
  for (SpriteRenderer* sprite : Object().GetComponentsInChildren<SpriteRenderer>()) sprites.push_back(sprite);
}

SceneObject* SkillEffect::SpawnNextSkillEffect(const GameSkillInfo& skillInfo, const Character& target) const {
  return SpawnNextSkillEffect(skillInfo, target.DrawnPosition());
}

SceneObject* SkillEffect::SpawnNextSkillEffect(const GameSkillInfo& skillInfo, Vec3 point) const {
  if (!HasRoomForEffect()) return nullptr;
  // at(1) throws when the hero lists fewer than two effects; an empty second name just means no
  // visual.
  const std::string& name = skillInfo.User->HeroInfo->Data->SkillEffects.at(1);
  const Asset<Template> prefab = name.empty() ? nullptr : UResources::Load<Template>("SkillEffs/" + name);
  if (!prefab) return nullptr;
  SceneObject& visual = GameManager::Ins()->EffectPool->Spawn(prefab, point + ConstPosOffset, prefab->Rotation());
  visual.SetLocalScale(prefab->Scale() * Mirror(*skillInfo.User));
  visual.Require<AutoDespawnSkillEff>().UpdateLayer();
  return &visual;
}

void SkillEffect::Front(const GameSkillInfo& skillInfo) const {
  const Character& caster = *skillInfo.User;
  SceneObject* visual = SpawnNextSkillEffect(skillInfo, caster);
  if (!visual) return;
  // The spawn added the offset unmirrored, so the position is set again: with a sign of -1, an
  // offset of (2, 1, 0) becomes (-2, 1, 0).
  visual->SetPosition(caster.DrawnPosition() + ConstPosOffset * Mirror(caster));
  if (auto* sprite = visual->GetComponent<SpriteRenderer>()) {
    // Set after the spawn's own UpdateLayer call, which therefore can't overwrite it.
    sprite->SortingOrder = caster.animation->SortingOrder() + kFrontOrderOffset;
  }
}

void SkillEffect::UpdateLayer(int order, SortingLayer layer) const {
  for (const auto& sprite : sprites) {
    sprite->SortingLayer = layer;
    sprite->SortingOrder = order;
  }
}

const ComponentType<SkillEffect> kSkillEffect("SkillEffect");

}  // namespace Game

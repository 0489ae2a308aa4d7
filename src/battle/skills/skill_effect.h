// Shows the caster's follow-up visual, "SkillEffs/<the second of the hero's SkillEffects>", mirrored to the way the
// caster faces. It sits on the root of a skill template.
#pragma once

#include <vector>

#include "battle/skills/skill_arg.h"
#include "engine/render/sprite_renderer.h"

namespace Game {

class SkillEffect : public Component {
 public:
  void Bind(Binder& bind) override;

  // Null for a hero that has no such visual.
  SceneObject* SpawnNextSkillEffect(const GameSkillInfo& skillInfo, const Character& target) const;
  SceneObject* SpawnNextSkillEffect(const GameSkillInfo& skillInfo, Vec3 point) const;
  // Before the caster.
  void Front(const GameSkillInfo& skillInfo) const;

  // Of the skill template's own sprites.
  void UpdateLayer(int order, SortingLayer layer) const;

  Vec3 ConstPosOffset{0};

 private:
  void OnCreate() override;

  std::vector<Handle<SpriteRenderer>> sprites;
};

}  // namespace Game

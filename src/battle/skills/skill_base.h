// The root of a skill template. A cast takes an instance from the pool; its conditions then choose figures and run its
// effects on them. docs/content.md shows how a skill is put together.
#pragma once

#include <string>
#include <vector>

#include "battle/skills/skill_arg.h"
#include "engine/assets/resources.h"
#include "engine/core/event.h"

namespace Engine {
class Template;
}

namespace Game {

class SkillEffect;

class SkillBase : public Component {
 public:
  void Bind(Binder& bind) override;

  // Returns the instance that runs the cast. It lives for the longer of the cast's two durations, or else for
  // AutoDespawnTime.
  static SkillBase& Spawn(const Asset<Template>& prefab, GameSkillInfo skillInfo);
  // Returns the instance to the pool, unless it is there already.
  void Despawn();

  void PlaySfx() const;
  // A marker that stays for that long where the figure stands now.
  void SpawnDizzEffect(const Character& character, float time) const;
  void SpawnSlienceEffect(const Character& character, float time) const;

  float AutoDespawnTime = 1;
  int AudioID = 0;
  Asset<Template> goDizzEffect;
  Asset<Template> goSlienceEffect;
  Vec3 SkillOffset{0.5f};  // From a figure's position to where shots leave and land.
  std::vector<SkillArgType> ArgTypes;
  Event<> OnSpawn;

  // Of the latest cast. The context is null once that cast's battle is over.
  CastPtr SkillInfo;
  SkillArg Arg;

  Handle<Game::SkillEffect> SkillEffect;  // Optional.

 private:
  void OnEnable() override { PlaySfx(); }
  Routine AutoDespawn(float time);
};

// The base of a template's conditions and effects.
class SkillBaseAssist : public Component {
 public:
  // An override calls this first.
  void Bind(Binder& bind) override;

 protected:
  Handle<SkillBase> skillBase;
};

}  // namespace Game

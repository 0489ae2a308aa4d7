// The components that take a short-lived visual back to its pool.
#pragma once

#include <vector>

#include "client/namespaces.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

// Returns an instance to the effect pool after a wait in game time, unless it has gone back by then.
void ReturnEffectAfter(SceneObject& effect, float seconds);

// A skill's follow-up visual: drawn above all figures, for one play of its clip.
class AutoDespawnSkillEff : public Component {
 public:
  static constexpr int ORDER_IN_LAYER = 500;

  void Bind(Binder& bind) override;
  void UpdateLayer();

 private:
  void OnCreate() override;
  void OnEnable() override;

  Handle<Animator> animator;
  std::vector<Handle<SpriteRenderer>> sprs;
};

enum class EffAniName { Empty, Hit1, Hit2, Hit3, Hit4, Hit5, Hit6, Born = 100 };

// A hit or a birth: plays the animator's state of its name once. The root's own sprite is drawn among the figures.
class AutoDespawnEff : public Component {
 public:
  static constexpr int ORDER_IN_LAYER = 10;

  void Bind(Binder& bind) override;
  // Holds for later uses too.
  void SetFollowTarget(const SceneObject* target) { followTarget = target; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  EffAniName effAniName = EffAniName::Empty;
  std::string stateName = "Empty";
  Handle<Animator> animator;
  Handle<const SceneObject> followTarget;
};

}  // namespace Game

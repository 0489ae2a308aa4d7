/*
 * Sends pooled visuals back after a fixed time or after one play of their clip. The timed
 * components count down in OnUpdate, while the animated ones book their return through
 * ReturnEffectAfter at each activation. Bind finds the Animator first, because OnEnable asks it
 * for the clip's length.
 */
#include "battle/skills/auto_despawn.h"

#include "battle/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/binder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace Game {
namespace {

constexpr Vec3 kFollowOffset{0.5f, 0.5f, 0};

// Returns its object to one of the director's pools `time` seconds after each activation.
template <Handle<Pool> GameManager::*kPool>
class TimedReturn : public Component {
  void Bind(Binder& bind) override { bind.Field("time", time); }
  // A pooled object is used again, so the countdown restarts from the bound time at each
  // activation.
  void OnEnable() override { useTime = time; }

  void OnUpdate() override {
    useTime -= Time::Delta();
    // Unary * binds tighter than .*, so the director is dereferenced first and kPool then picks
    // the pool.
    if (useTime <= 0) (*GameManager::Ins().*kPool)->Despawn(Object());
  }

  float time = 3;
  float useTime = 0;
};

using AutoDespawnEffect = TimedReturn<&GameManager::EffectPool>;
using AutoDespawnSkill = TimedReturn<&GameManager::SkillsPool>;

Animator& AnimatorBeside(const Component& component, const Binder& bind) {
  Animator* animator = component.GetComponent<Animator>();
  if (!animator) bind.Element().Fail("needs an Animator beside it");
  return *animator;
}

}  // namespace

void ReturnEffectAfter(SceneObject& effect, float seconds) {
  CallAfter(effect, seconds, [&effect, life = effect.Life()] {
    // The director may be gone when the wait ends, and the effect may have been returned and
    // spawned again. A changed Life shows the latter, and keeps this call from cutting the new use
    // short.
    const Handle<GameManager> director = GameManager::Existing();
    if (director && effect.Life() == life) director->EffectPool->Despawn(effect);
  });
}

void AutoDespawnSkillEff::Bind(Binder& bind) { animator = AnimatorBeside(*this, bind); }

void AutoDespawnSkillEff::OnCreate() {
  for (SpriteRenderer* sprite : Object().GetComponentsInChildren<SpriteRenderer>()) sprs.push_back(sprite);
  UpdateLayer();
}

void AutoDespawnSkillEff::OnEnable() { ReturnEffectAfter(Object(), animator->ClipLength(animator->StateName())); }

void AutoDespawnSkillEff::UpdateLayer() {
  for (const auto& sprite : sprs) {
    sprite->SortingLayer = SortingLayer::SkillEffect;
    sprite->SortingOrder = ORDER_IN_LAYER;
  }
}

void AutoDespawnEff::Bind(Binder& bind) {
  animator = AnimatorBeside(*this, bind);
  bind.Field("EffAniName", stateName);
  // Born has the value 100, outside the run from 0 to 6 that the list of names below covers.
  if (stateName == "Born") {
    effAniName = EffAniName::Born;
  } else {
    bind.Choice("EffAniName", effAniName, {"Empty", "Hit1", "Hit2", "Hit3", "Hit4", "Hit5", "Hit6"});
  }
}

void AutoDespawnEff::OnCreate() {
  if (auto* spr = GetComponent<SpriteRenderer>()) {
    spr->SortingLayer = SortingLayer::Character;
    // The enum's value sets the order within the layer: Hit3 gets 13 and Born 110, so a birth is
    // drawn over the hits.
    spr->SortingOrder = static_cast<int>(effAniName) + ORDER_IN_LAYER;
  }
}

void AutoDespawnEff::OnEnable() {
  animator->Play(stateName);
  ReturnEffectAfter(Object(), animator->ClipLength(stateName));
}

void AutoDespawnEff::OnUpdate() {
  if (followTarget) Object().SetPosition(followTarget->Position() + kFollowOffset);
}

const ComponentType<AutoDespawnEffect> kAutoDespawnEffect("AutoDespawnEffect");
const ComponentType<AutoDespawnSkill> kAutoDespawnSkill("AutoDespawnSkill");
const ComponentType<AutoDespawnSkillEff> kAutoDespawnSkillEff("AutoDespawnSkillEff");
const ComponentType<AutoDespawnEff> kAutoDespawnEff("AutoDespawnEff");

}  // namespace Game

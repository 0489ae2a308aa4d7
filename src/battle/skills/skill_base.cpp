/*
 * Runs a cast on a pooled template instance. Spawn fills in the numbers and the context, starts
 * the timer that returns the instance, and then raises OnSpawn, through which the conditions begin
 * their work. The components below the root find it through SkillBaseAssist.
 */
#include "battle/skills/skill_base.h"

#include "battle/clutter.h"
#include "battle/figures/character_health.h"
#include "battle/game_manager.h"
#include "battle/skills/auto_despawn.h"
#include "battle/skills/skill_effect.h"
#include "client/audio/audio_manager.h"
#include "engine/assets/binder.h"

namespace Game {
namespace {

constexpr Vec3 kMarkerOffset{0, 2, 0};

void ShowMarker(const Asset<Template>& marker, const Character& character, float time) {
  // A dead figure gets no marker, nor does a template that names none; the marker is also dropped
  // when there is no room for another effect.
  if (!marker || !character.health->IsAlive() || !HasRoomForEffect()) return;
  SceneObject& instance = GameManager::Ins()->EffectPool->Spawn(marker, character.DrawnPosition() + kMarkerOffset);
  ReturnEffectAfter(instance, time);
}

}  // namespace

void SkillBase::Bind(Binder& bind) {
  bind.Field("AutoDespawnTime", AutoDespawnTime);
  bind.Field("AudioID", AudioID);
  bind.Field("goDizzEffect", goDizzEffect);
  bind.Field("goSlienceEffect", goSlienceEffect);
  bind.Field("SkillOffset", SkillOffset);
  bind.Field("ArgTypes", ArgTypes);
  SkillEffect = GetComponent<Game::SkillEffect>();
}

SkillBase& SkillBase::Spawn(const Asset<Template>& prefab, GameSkillInfo skillInfo) {
  SkillBase& skill = GameManager::Ins()->SkillsPool->Spawn(prefab).Require<SkillBase>();
  // Arg must be computed before the context is moved away on the next line, and both must be set
  // before OnSpawn, whose listeners read them.
  skill.Arg = SkillArg(skill.ArgTypes, skillInfo);
  // A new object for each cast, so that comparing pointers tells one cast of a reused instance
  // from the next.
  skill.SkillInfo = std::make_shared<const GameSkillInfo>(std::move(skillInfo));
  const float duration = std::max(skill.Arg.ArgDuration, skill.Arg.ArgDuration1);
  // Durations of 3 and 5 keep the instance for 5; when both are 0, AutoDespawnTime applies.
  skill.StartRoutine(skill.AutoDespawn(duration > 0 ? duration : skill.AutoDespawnTime));
  skill.OnSpawn.Invoke();
  return skill;
}

Routine SkillBase::AutoDespawn(float time) {
  co_await Seconds(time);
  Despawn();
}

void SkillBase::Despawn() {
  Pool& pool = *GameManager::Ins()->SkillsPool;
  if (pool.IsSpawned(Object())) pool.Despawn(Object());
}

void SkillBase::PlaySfx() const { UI::AudioManager::PlaySfx("Audio/" + std::to_string(AudioID)); }

void SkillBase::SpawnDizzEffect(const Character& character, float time) const {
  ShowMarker(goDizzEffect, character, time);
}

void SkillBase::SpawnSlienceEffect(const Character& character, float time) const {
  ShowMarker(goSlienceEffect, character, time);
}

void SkillBaseAssist::Bind(Binder& bind) {
  // Searches upwards, so a condition or an effect may sit on a child of the root.
  skillBase = Object().GetComponentInParents<SkillBase>();
  if (!skillBase) bind.Element().Fail("needs a SkillBase on the template's root");
}

const ComponentType<SkillBase> kSkillBase("SkillBase");

}  // namespace Game

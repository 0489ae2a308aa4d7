// The effects that stop a figure from acting.
#include "battle/figures/components.h"
#include "battle/skills/skill_affect_base.h"
#include "client/heroes/hero_info.h"
#include "engine/assets/component_type.h"
#include "engine/core/log.h"

namespace Game {
namespace {

// A stun: no strikes, steps or skills.
class SkillAffectDizz : public SkillAffectBase {
  void Affect(Character& /*user*/, Character& target) override {
    // A dead target gets no effect, log entry or stun.
    if (!target.health->IsAlive()) return;
    // Read once, so that the visual, the log and all the stopped components share one length.
    const float time = Duration();
    skillBase->SpawnDizzEffect(target, time);
    Log::Info("{} 被眩晕， 眩晕时间：{}", target.HeroInfo->Data->Name, time);
    target.attack->Dizz(time);
    target.move->Dizz(time);
    target.skill->Dizz(time);
    target.animation->Dizz();
    // The animation's Dizz takes no time, unlike the three calls before it, so its end has to be
    // scheduled here.
    CallInSameLife(target, time, [animation = target.animation] { animation->StopDizz(); });
  }
};

// A silence: no skills.
class SkillAffectSlience : public SkillAffectBase {
  void Affect(Character& /*user*/, Character& target) override {
    if (!target.health->IsAlive()) return;
    const float time = Duration();
    skillBase->SpawnSlienceEffect(target, time);
    Log::Info("{} 被沉默， 沉默时间：{}", target.HeroInfo->Data->Name, time);
    // Only the skill component is stopped, by the same call that a stun makes; attack, movement
    // and animation are left alone, so the figure goes on striking and walking.
    target.skill->Dizz(time);
  }
};

const ComponentType<SkillAffectDizz> kDizz("SkillAffectDizz");
const ComponentType<SkillAffectSlience> kSlience("SkillAffectSlience");

}  // namespace
}  // namespace Game

/*
 * Shows a second skeleton over a casting figure for the length of one animation. OnCreate stores
 * the resting scale and position and hides the object; Play checks that the animation exists and
 * hands over to Skill, which shows the object after a delay and hides it again.
 */
#include "battle/skills/skill_animation.h"

#include "battle/figures/character_animation.h"
#include "client/heroes/hero_info.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/binder.h"

namespace Game {
namespace {

constexpr int kOrderOffset = 2;

const std::string& AnimationOf(const Character& user) { return user.HeroInfo->Data->SkillEffects.at(0); }

}  // namespace

void SkillAnimation::Bind(Binder& bind) {
  bind.Field("DelayTime", DelayTime);
  animatiorController = Object().Require<Skeleton>();
}

void SkillAnimation::OnCreate() {
  localScale = Object().LocalScale();
  localPos = Object().LocalPosition();
  Object().SetActive(false);
}

void SkillAnimation::Play(Character& user) {
  if (animatiorController->HasAnimation(AnimationOf(user))) Skill(user);
}

void SkillAnimation::Skill(Character& user) {
  animatiorController->SortingOrder = user.animation->SortingOrder() + kOrderOffset;
  CallInSameLife(user, DelayTime, [this, &user] {
    Object().SetActive(true);
    animatiorController->SetTimeScale(1);
    animatiorController->Play(AnimationOf(user));
    // Counted from the start of the animation: with DelayTime 0.5 and a duration of 2, the object
    // hides 2.5 after the call.
    CallInSameLife(user, animatiorController->Duration(AnimationOf(user)), [this] { Object().SetActive(false); });
  });
}

void SkillAnimation::SetDirection(MoveDirection direction) {
  // Mirrors the stored values, not the current ones, so repeated calls for one direction do not
  // flip it back.
  const Vec3 mirror{Sign(direction), 1, 1};
  Object().SetLocalScale(localScale * mirror);
  Object().SetLocalPosition(localPos * mirror);
}

const ComponentType<SkillAnimation> kSkillAnimation("SkillAnimation");

}  // namespace Game

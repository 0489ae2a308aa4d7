/*
 * Drives the skeleton: each request picks a clip and a time scale, and what follows a clip is left
 * to a routine or a delayed call tied to the figure's present life. Death sets `isDying`, which
 * keeps routines still waiting from replacing the last pose, and only the next OnBeginLife clears
 * it. Since a strike or a stun changes the time scale, the other clips set it back to 1 when they
 * start.
 */
#include "battle/figures/character_animation.h"

#include "battle/skills/skill_animation.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/binder.h"

namespace Game {
namespace {

constexpr Vec3 kSkeletonScale{1.5f, 1.5f, 1};
constexpr Vec3 kFeetOffset{0, -0.5f, 0};
constexpr float kStrikeFade = 0.1f;
constexpr float kShortestStrike = 0.01f;  // A skill can bring the interval down to 0.
// A death clip of 3 seconds still reports after 2.
constexpr float kLongestDeath = 2;

}  // namespace

void CharacterAnimation::Bind(Binder& bind) { bind.Field("animatiorController", animatiorController); }

void CharacterAnimation::OnCreate() {
  CharacterCom::OnCreate();
  // May find nothing, so each use checks it first.
  SkillAnimation = Object().GetComponentInChildren<Game::SkillAnimation>();
  animatiorController->Object().SetLocalScale(kSkeletonScale);
  animatiorController->Object().SetLocalPosition(kFeetOffset);
}

void CharacterAnimation::OnBeginLife() {
  isDying = false;
  if (SkillAnimation) SkillAnimation->Object().SetActive(false);
  SetDirection(MoveDirection::Right);
  Idle();
}

void CharacterAnimation::PlayAtNormalSpeed(std::string_view name) {
  animatiorController->SetTimeScale(1);
  animatiorController->Play(name);
}

void CharacterAnimation::Idle() { PlayAtNormalSpeed("idle"); }

void CharacterAnimation::StartMove(float /*moveSpeed*/, MoveDirection direction) {
  PlayAtNormalSpeed("move");
  SetDirection(direction);
}

void CharacterAnimation::SetDirection(MoveDirection direction) {
  // Starts from the constant and not from the present scale, so repeated turns do not add up. Left
  // gives -1.5, 1.5, 1.
  animatiorController->Object().SetLocalScale(kSkeletonScale * Vec3{Sign(direction), 1, 1});
  if (SkillAnimation) SkillAnimation->SetDirection(direction);
}

void CharacterAnimation::DoAttack(float attackRate) {
  // An interval of 0.5 plays at double speed. An interval of 0 counts as 0.01, which gives 100
  // instead of a division by zero.
  animatiorController->SetTimeScale(1 / std::max(attackRate, kShortestStrike));
  animatiorController->FadeIn("atk", kStrikeFade);
}

void CharacterAnimation::Dizz() { animatiorController->SetTimeScale(0); }
// Goes back to normal speed, not to the speed of a strike that was frozen.
void CharacterAnimation::StopDizz() { animatiorController->SetTimeScale(1); }

void CharacterAnimation::DoAttackOnce() {
  DoAttack(1);
  StartFreeRoutine(IdleWhenComplete(*c));
}

void CharacterAnimation::Show() {
  PlayAtNormalSpeed("show");
  StartFreeRoutine(IdleWhenComplete(*c));
}

void CharacterAnimation::Victory() { StartFreeRoutine(Cheer(*c)); }

Routine CharacterAnimation::IdleWhenComplete(LifeHandle<Character> figure) {
  // Also wakes when the life ends, so that the routine does not wait on a figure that is in use
  // again.
  co_await Until([&] { return !figure || IsAnimationComplete(); });
  if (figure && !isDying) Idle();
}

Routine CharacterAnimation::Cheer(LifeHandle<Character> figure) {
  co_await Until([&] { return !figure || animatiorController->HasPlayedThrough(); });
  // Checked again after the wait, as the figure may have died or been reused in the meantime.
  if (!figure || isDying) co_return;
  animatiorController->SetTimeScale(1);
  animatiorController->Play("win", 1);
  co_await IdleWhenComplete(figure);
}

void CharacterAnimation::Die(std::function<void()> onDone) {
  // Set before the clip starts, and it outlasts the delayed call.
  isDying = true;
  PlayAtNormalSpeed("die");
  if (onDone) CallInSameLife(*c, std::min(animatiorController->Duration("die"), kLongestDeath), std::move(onDone));
}

void CharacterAnimation::Skill(std::string_view index, std::function<void()> onDone) {
  PlayAtNormalSpeed(index);
  if (SkillAnimation) SkillAnimation->Play(*c);
  if (onDone) CallInSameLife(*c, animatiorController->Duration(index), std::move(onDone));
}

bool CharacterAnimation::IsAnimationComplete() const { return animatiorController->IsComplete(); }

void CharacterAnimation::SetSorting(SortingLayer layer, int order) {
  animatiorController->SortingLayer = layer;
  animatiorController->SortingOrder = order;
}

int CharacterAnimation::SortingOrder() const { return animatiorController->SortingOrder; }

float CharacterAnimation::HeadHeight() const {
  // The feet lie below the figure's position, hence the negative offset. A skeleton 2 high gives
  // -0.5 + 2 * 1.5 = 2.5, and 1.75 when drawn at 0.7.
  return (kFeetOffset.y + animatiorController->Height() * kSkeletonScale.y) * c->DrawnScale();
}

const ComponentType<CharacterAnimation> kCharacterAnimation("CharacterAnimation");

}  // namespace Game

// Plays a figure's skeleton for the other components. What it waits for is not cancelled by later calls, but ends with
// the figure's life.
#pragma once

#include <string_view>

#include "battle/figures/character_com.h"
#include "engine/render/drawable.h"
#include "engine/scene/life_handle.h"

namespace Engine {
class Skeleton;
}

namespace Game {

class SkillAnimation;

class CharacterAnimation : public CharacterCom {
 public:
  void Bind(Binder& bind) override;
  void OnBeginLife() override;

  void Idle();
  void StartMove(float moveSpeed, MoveDirection direction);
  void StopMove() { Idle(); }
  void SetDirection(MoveDirection direction);
  // One strike that takes `attackRate` seconds.
  void DoAttack(float attackRate);

  // Freezes the skeleton until StopDizz, or until it is given something else to play.
  void Dizz();
  void StopDizz();

  // Each of these returns to idle afterwards.
  void DoAttackOnce();
  void Show();
  // Lets the animation in progress finish first.
  void Victory();

  // These hold their last pose.
  void Die(std::function<void()> onDone = {});
  void Skill(std::string_view index, std::function<void()> onDone = {});

  bool IsAnimationComplete() const;

  void SetSorting(SortingLayer layer, int order);
  int SortingOrder() const;
  // From the figure's position to the top of its head.
  float HeadHeight() const;

  Handle<Skeleton> animatiorController;
  Handle<Game::SkillAnimation> SkillAnimation;

 private:
  void OnCreate() override;
  void PlayAtNormalSpeed(std::string_view name);
  Routine IdleWhenComplete(LifeHandle<Character> figure);
  Routine Cheer(LifeHandle<Character> figure);

  bool isDying = false;
};

}  // namespace Game

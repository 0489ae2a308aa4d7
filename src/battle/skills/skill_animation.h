// The aura over a figure that casts: a second skeleton, hidden except while it plays the first of the hero's
// SkillEffects.
#pragma once

#include "battle/figures/character.h"

namespace Engine {
class Skeleton;
}

namespace Game {

class SkillAnimation : public Component {
 public:
  void Bind(Binder& bind) override;

  // Does nothing when the skeleton lacks the hero's animation.
  void Play(Character& user);
  void Skill(Character& user);
  void SetDirection(MoveDirection direction);

  float DelayTime = 0;

 private:
  void OnCreate() override;

  Handle<Skeleton> animatiorController;
  Vec3 localScale{1};
  Vec3 localPos{0};
};

}  // namespace Game

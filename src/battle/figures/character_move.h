// Walks a figure in a straight line to a place or after another figure.
#pragma once

#include "battle/figures/character_com.h"
#include "engine/core/event.h"

namespace Game {

class CharacterMove : public CharacterCom {
 public:
  void OnBeginLife() override { NowDiection = MoveDirection::Right; }
  void OnApplyHeroInfo(const HeroPtr& heroInfo, bool applyIntensity) override;

  // Both stop the figure and put it there.
  void InitPos(Vec3 pos);
  void InitNowPos(glm::ivec3 initPos) { InitPos(initPos); }

  void SetMoveTarget(Character& target);
  void SetTargetPos(Vec3 pos);
  void StartMove();
  void StopMove();
  // Keeps the target.
  void PauseMove();
  void ResumeMove();

  MoveDirection GetDirection() const { return Towards(Object().Position(), TargetPos); }
  // In the idle battle nobody walks towards a place outside the lane.
  bool CheckCanMove() const;
  void MoveDone(bool isArrive);

  Vec3 TargetPos{0};
  Handle<Character> MoveTarget;
  Event<Vec3, bool> OnMoveDone;  // Where the walk ended, and whether that is where it was going.
  bool IsMoving = false;
  float Speed = 0;  // World units a second.
  MoveDirection NowDiection = MoveDirection::Right;

 private:
  void OnUpdate() override;
};

}  // namespace Game

// Finds the nearest living opponent and hands it to the attack component.
#pragma once

#include "battle/figures/character_com.h"

namespace Game {

class CharacterAi : public CharacterCom {
 public:
  static constexpr float FindTargetInterval = 0.2f;

  void OnApplyHeroInfo(const HeroPtr& heroInfo, bool applyIntensity) override;

  void StartSerachTarget();
  void StopSerachTarget() { autoFindAttackTarget = false; }
  // Walks to that figure instead of searching, if it is in the fight.
  void SetMoveTarget(Character* target);
  // Drops the target and the search, for a figure that is put somewhere by hand.
  void SetPos(glm::ivec3 pos);

  // One search. The present target, even a dead one, gives way only to one that is strictly nearer.
  void AutoFindTarget();

  // Alive, and brought into the fight.
  bool CanBeTargeted() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnMoveDone(Vec3 pos, bool isArrive);
  void ForgetTarget();

  Handle<Character> serachTarget;
  bool autoFindAttackTarget = false;
  float findTargetTime = FindTargetInterval;
};

}  // namespace Game

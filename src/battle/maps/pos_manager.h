// The fixed places of the figures in the game scene. Point i of a list is for a side's i-th figure.
#pragma once

#include <vector>

#include "client/namespaces.h"
#include "framework/util/singleton.h"

namespace Game {

class PosManager : public Singleton<PosManager> {
 public:
  using Points = std::vector<Handle<SceneObject>>;

  void Bind(Binder& bind) override;

  // Throws when the list has no such point.
  static Vec3 PositionOf(const Points& points, int index);
  Vec3 GetRandomHookEnemyPos() const;

  Points hookHeroPos, hookEnemyPos;      // The idle battle.
  Points battleHeroPos, battleEnemyPos;  // The line-up screen, whose figures the UI camera draws.
  Points bossHeroPos, bossEnemyPos;      // The boss and maze battles.
};

}  // namespace Game

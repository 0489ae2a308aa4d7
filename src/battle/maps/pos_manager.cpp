/*
 * Reads six lists of scene points and gives out their current positions, by index or, for an idle
 * enemy, at random.
 */
#include "battle/maps/pos_manager.h"

#include <fmt/format.h>

#include "engine/assets/binder.h"
#include "engine/core/random.h"

namespace Game {

void PosManager::Bind(Binder& bind) {
  bind.Field("hookHeroPos", hookHeroPos);
  bind.Field("hookEnemyPos", hookEnemyPos);
  bind.Field("battleHeroPos", battleHeroPos);
  bind.Field("battleEnemyPos", battleEnemyPos);
  bind.Field("bossHeroPos", bossHeroPos);
  bind.Field("bossEnemyPos", bossEnemyPos);
}

Vec3 PosManager::PositionOf(const Points& points, int index) {
  if (index < 0 || index >= std::ssize(points)) {
    // The index counts from 0 but the message from 1: index 5 in a list of 5 is reported as figure
    // 6.
    throw std::out_of_range(fmt::format("the field has {} places, and none for figure {}", points.size(), index + 1));
  }
  return points[index]->Position();
}

Vec3 PosManager::GetRandomHookEnemyPos() const { return Random().Pick(hookEnemyPos)->Position(); }

const ComponentType<PosManager> kPosManager("PosManager");

}  // namespace Game

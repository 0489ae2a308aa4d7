/*
 * Moves an object a step per frame towards lastPos, either directly or through the cells of a
 * shared path. Both MoveToPos overloads only set the goal; OnUpdate does the walking and clears
 * isMoving on arrival.
 */
#include "battle/player_controller.h"

#include "engine/assets/binder.h"
#include "engine/time/time.h"

namespace Game {
namespace {

constexpr float kCloseEnough = 0.001f;

}  // namespace

void PlayerBase::Bind(Binder& bind) { bind.Field("ID", ID); }

void PlayerController::Bind(Binder& bind) { bind.Field("MoveSpeed", MoveSpeed); }

void PlayerController::MoveToPos(std::shared_ptr<Path> cells) {
  if (!cells || cells->empty()) return;
  // This call drops any old path, so the new one has to be stored after it.
  MoveToPos(Vec3(cells->back()));
  path = std::move(cells);
}

void PlayerController::MoveToPos(Vec3 pos) {
  path = nullptr;
  lastPos = pos;
  isMoving = true;
}

void PlayerController::OnUpdate() {
  if (!isMoving) return;
  // The distance is squared here, so the walk snaps to its goal from about 0.03 units away.
  if (SquaredLength(lastPos - Object().Position()) < kCloseEnough) {
    isMoving = false;
    Object().SetPosition(lastPos);
    if (path) path->clear();
    return;
  }
  const bool hasCells = path && !path->empty();
  const Vec3 next = hasCells ? Vec3(path->front()) : lastPos;
  Object().SetPosition(MoveTowards(Object().Position(), next, MoveSpeed * Time::Delta()));
  if (hasCells && Length(next - Object().Position()) < kCloseEnough) path->erase(path->begin());
}

const ComponentType<PlayerBase> kPlayerBase("PlayerBase");
const ComponentType<PlayerController> kPlayerController("PlayerController");

}  // namespace Game

// Walks its object along a path of grid cells, one world unit to a cell.
#pragma once

#include <memory>
#include <vector>

#include "client/namespaces.h"
#include "engine/scene/component.h"

namespace Game {

class PlayerBase : public Component {
 public:
  void Bind(Binder& bind) override;

  int ID = 0;
};

class PlayerController : public Component {
 public:
  using Path = std::vector<glm::ivec3>;

  void Bind(Binder& bind) override;

  void SetInitPos(Vec3 pos) { Object().SetPosition(pos); }
  // The cells are taken off the caller's own list as they are reached. An empty path is ignored.
  void MoveToPos(std::shared_ptr<Path> cells);
  // In a straight line.
  void MoveToPos(Vec3 pos);
  bool IsMoving() const { return isMoving; }

  float MoveSpeed = 0.5f;

 private:
  void OnCreate() override { SetInitPos(Vec3{0}); }
  void OnUpdate() override;

  bool isMoving = false;
  std::shared_ptr<Path> path;
  Vec3 lastPos{0};
};

}  // namespace Game

// A battlefield. An idle map has an upper layer with the chapter's road, which slides sideways, and a lower one that is
// fought on.
#pragma once

#include <vector>

#include "client/namespaces.h"
#include "engine/scene/component.h"

namespace Game {

class MapTile : public Component {
 public:
  void Bind(Binder& bind) override;

  bool IsActive() const { return Object().IsActive(); }
  void SetIsActive(bool isActive) { Object().SetActive(isActive); }

  // Slides the upper layer to bring that x to the middle of the screen, as far as its edge allows.
  void SetCenterPos(Vec3 mapPos);
  // Raises the lower layer for the line-up screen, where it hides the idle fight, or puts it back.
  void ShowBattle(bool isShow);

  int MapID = 0;
  Handle<SceneObject> TopMap, LeftTopBoard, RightTopBoard, BottomMap;
  std::vector<Handle<SceneObject>> MapPoints;  // One for each map of a chapter.
  std::vector<Vec3> MapPos;                    // Where they are before any slide.

 private:
  void OnCreate() override;

  Vec3 originalPos{0};
  float leftBoardPos = 0;
};

}  // namespace Game

// The page of the daily maze: the floor's map behind a door, the wins so far, and the time until tomorrow's maze.
#pragma once

#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

class MazeBoard : public SingleUiBehaviour<MazeBoard> {
 public:
  static inline Handle<UIGroup> Group;

  static void Show() { Group = ShowBoard<MazeBoard>(); }
  void Bind(Binder& bind) override;

  // Lays the floor out, and opens the door on it.
  void Refresh();
  // Shows what has changed on the same floor.
  void RefreshProgress();

 private:
  static constexpr float interval = 1;

  void OnCreate() override;
  void OnUpdate() override;
  void OnUIShow(const UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
  void OnUIDespawn() override;
  void DoorTween();
  void BtnBag();
  void BtnReborn();
  void BtnHeroes();
  void BtnRule();

  Handle<Text> txtTitle, txtLeftTime, txtWonTimes;
  Handle<SceneObject> transDoor, transTopDoor, transDownDoor, transTopPos, transDownPos;
  Vec2 originalPos{0}, originalPos1{0};  // Of the top and the bottom half, when shut.
  float updateTime = 0;
  VideoRequest video;
};

}  // namespace UI

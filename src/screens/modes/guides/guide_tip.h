// The tutorial's overlay: it points at one control, says why, and lets only that control be tapped.
#pragma once

#include <functional>
#include <string>

#include "framework/util/singleton.h"
#include "screens/main/common/screen.h"

namespace UI {

class GuideAnimation;

class GuideTip : public Singleton<GuideTip> {
 public:
  // The object at that path in whichever open screen has it, or null.
  static SceneObject* FindTarget(const std::string& targetPath);

  // Without a target the whole screen is masked, and any tap ends the step. An empty text shows no box.
  static void Show(const std::string& content, Vec2 contentPosOffset, SceneObject* target, bool isShowFinger);
  static void Hide() { Ins()->Object().SetActive(false); }

  void Bind(Binder& bind) override;
  SceneObject* Target() const { return target.Get(); }
  // What to tap to end the step; null while there is nothing.
  SceneObject* TapArea() const;
  // The target has gone or been switched off, so that the step can never end.
  bool HasLostTarget() const;

  Bound<> onClick;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnShow(const std::string& content, Vec2 contentPosOffset, SceneObject* newTarget, bool isShowFinger);
  Routine Place();
  bool IsTargetCovered() const;
  void FollowTarget();
  void OnFingerClick();
  void OnContentClick();
  void EndStep();

  Handle<GuideAnimation> guideAnimation;
  Handle<Text> txtContent;
  Handle<SceneObject> body, box, finger, goFinger, target;
  Vec2 boxPosition{0};
  bool hasTarget = false;
  bool isClicked = false;
};

}  // namespace UI

// Keeps a UI element over an object of the world.
#pragma once

#include "client/namespaces.h"
#include "engine/scene/component.h"

namespace UI {

class UIFollowTarget : public Component {
 public:
  static constexpr float kHeight = 1.5f;  // Above the target, before OffSet.

  void Bind(Binder& bind) override;

  // Places an element once, half a unit up and to the right of the target plus `upOffset`. Nothing moves while a camera
  // is missing.
  static void SetToUIPos(const SceneObject& target, SceneObject& hud, Vec3 upOffset);

  Handle<const SceneObject> Target;
  Vec3 OffSet{0};

 private:
  void OnLateUpdate() override;
};

}  // namespace UI

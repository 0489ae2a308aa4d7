/*
 * Takes a world point through the main camera to the screen and from there through the UI camera,
 * so that an element lies over it. SetToUIPos does this once, the late update again in each frame
 * for Target.
 */
#include "battle/hud/ui_follow_target.h"

#include "client/util/utility.h"
#include "engine/assets/binder.h"
#include "engine/render/camera.h"

namespace UI {
namespace {

void PlaceOver(SceneObject& element, Vec3 worldPoint) {
  const Camera* mainCamera = Camera::Main();
  const Camera* uiCamera = Utility::UICamera();
  if (!mainCamera || !uiCamera) return;
  element.SetPosition({Vec2(uiCamera->ScreenToWorldPoint(mainCamera->WorldToScreenPoint(worldPoint))), 0});
}

}  // namespace

void UIFollowTarget::Bind(Binder& bind) { bind.Field("OffSet", OffSet); }

void UIFollowTarget::SetToUIPos(const SceneObject& target, SceneObject& hud, Vec3 upOffset) {
  PlaceOver(hud, target.Position() + Vec3{0.5f} + upOffset);
}

void UIFollowTarget::OnLateUpdate() {
  // Without a Target the element stays where it was last put.
  if (Target) PlaceOver(Object(), Target->Position() + Vec3{0, kHeight, 0} + OffSet);
}

const ComponentType<UIFollowTarget> kUIFollowTarget("UIFollowTarget");

}  // namespace UI

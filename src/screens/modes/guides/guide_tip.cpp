#include "screens/modes/guides/guide_tip.h"

#include "client/start/mod_menu.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/raycast.h"
#include "screens/modes/guides/guide_animation.h"

namespace UI {

SceneObject* GuideTip::FindTarget(const std::string& targetPath) {
  return ModMenu::Ins()->Object().Find("Group/" + targetPath);
}

void GuideTip::Show(const std::string& content, Vec2 contentPosOffset, SceneObject* target, bool isShowFinger) {
  Ins()->OnShow(content, contentPosOffset, target, isShowFinger);
}

void GuideTip::Bind(Binder& bind) {
  bind.Field("guideAnimation", guideAnimation);
  bind.Field("txtContent", txtContent);
  bind.Field("body", body);
  bind.Field("box", box);
  bind.Field("finger", finger);
  bind.Field("goFinger", goFinger);
  bind.Action("OnFingerClick", &GuideTip::OnFingerClick);
  bind.Action("OnContentClick", &GuideTip::OnContentClick);
}

void GuideTip::OnCreate() {
  Singleton::OnCreate();
  Hide();
}

void GuideTip::OnShow(const std::string& content, Vec2 contentPosOffset, SceneObject* newTarget, bool isShowFinger) {
  Object().SetActive(true);
  target = newTarget;
  hasTarget = newTarget != nullptr;
  isClicked = false;
  finger->SetActive(false);
  goFinger->SetActive(isShowFinger);
  boxPosition = contentPosOffset;
  box->SetAnchoredPosition(boxPosition);
  box->SetActive(!content.empty());
  txtContent->SetText(content);
  if (hasTarget) {
    StartRoutine(Place());
  } else {
    guideAnimation->MaskAll();
  }
}

Routine GuideTip::Place() {
  co_await NextFrame();
  if (!target) co_return;
  UpdateLayoutOf(*target);
  guideAnimation->Mask(*target);
  finger->SetActive(true);
}

bool GuideTip::IsTargetCovered() const { return target && ModMenu::Ins()->GroupOf(*target) != ModMenu::Ins()->Top(); }

bool GuideTip::HasLostTarget() const {
  return hasTarget && (!target || (!target->IsActiveInScene() && !IsTargetCovered()));
}

SceneObject* GuideTip::TapArea() const {
  SceneObject& area = hasTarget ? *finger : guideAnimation->Object();
  return area.IsActiveInScene() ? &area : nullptr;
}

void GuideTip::OnLateUpdate() {
  // A dialog that opens by itself, such as the reward for time away, is dealt with first.
  body->SetActive(!IsTargetCovered());
  if (target && finger->IsActiveInScene()) FollowTarget();
}

void GuideTip::FollowTarget() {
  UpdateLayoutOf(*target);
  guideAnimation->Measure();
  const Vec2 center = guideAnimation->Center();
  const float radius = guideAnimation->Diameter();
  finger->SetAnchoredPosition(center);
  finger->SetSize(Vec2{2 * radius});
  // The hand hangs down and to the right of its tip, unless that would take it off the screen.
  const Vec2 room = Object().Size() / 2.0f + Vec2{-center.x, center.y} - goFinger->Size();
  goFinger->SetLocalScale({std::copysign(1.0f, room.x), std::copysign(1.0f, room.y), 1});

  // The box steps aside rather than hide what it speaks of. It keeps to the side of the target that the step put it
  // on, so that it stays clear of the dialog around the target too, unless that would take it off the screen.
  const float clearance = radius + box->Size().y / 2;
  const bool hidesTarget = std::abs(boxPosition.y - center.y) < clearance;
  if (!hidesTarget) return box->SetAnchoredPosition(boxPosition);
  const float side =
      boxPosition.y != center.y ? std::copysign(1.0f, boxPosition.y - center.y) : -std::copysign(1.0f, center.y);
  const float beside = center.y + side * clearance;
  const bool fits = std::abs(beside) + box->Size().y / 2 <= Object().Size().y / 2;
  box->SetAnchoredPosition({boxPosition.x, fits ? beside : center.y - side * clearance});
}

void GuideTip::OnFingerClick() {
  if (isClicked || !target) return;
  if (auto* button = target->GetComponent<Button>(); button && !button->Interactable) {
    button->Click();
  } else {
    SendClick(*target);
  }
  EndStep();
}

void GuideTip::OnContentClick() {
  Log::Info("OnContentClick");
  if (!hasTarget && !isClicked) EndStep();
}

void GuideTip::EndStep() {
  isClicked = true;
  Input::IgnoreRepeatOfTap();
  onClick();
}

const ComponentType<GuideTip> kGuideTip("GuideTip");

}  // namespace UI

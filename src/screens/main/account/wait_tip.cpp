/*
 * Switching the one overlay object on restarts its fade from zero, and switching it off kills the
 * tween, so a short wait leaves nothing visible.
 */
#include "screens/main/account/wait_tip.h"

#include "engine/assets/binder.h"
#include "engine/ui/canvas_group.h"

namespace UI {
namespace {

constexpr float kUnseenSeconds = 1;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

void WaitTip::Show() {
  if (Ins()) Ins()->Object().SetActive(true);
}

void WaitTip::Hide() {
  if (Ins()) Ins()->Object().SetActive(false);
}

void WaitTip::Bind(Binder& bind) { bind.Field("CanvasGroup", group); }

void WaitTip::OnCreate() {
  Singleton::OnCreate();
  Hide();
}

void WaitTip::OnEnable() {
  group->Alpha = 0;
  // Unscaled time keeps the fade running even while game time is slowed or stopped.
  fade = Tweens::Field(*group, group->Alpha, 1, kFadeSeconds).SetDelay(kUnseenSeconds).SetUnscaled();
}

const ComponentType<WaitTip> kWaitTip("WaitTip");

}  // namespace UI

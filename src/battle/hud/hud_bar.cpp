/*
 * Shows a figure's health as two fills. Init places the bar once and hands the target to the
 * follower component; later health changes only record a wanted fill. Each update sets the front
 * fill to it at once, while the back fill closes in gradually.
 */
#include "battle/hud/hud_bar.h"

#include "battle/hud/ui_follow_target.h"
#include "engine/assets/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Game {
namespace {

constexpr Vec3 kFirstOffset{0, 0.7f, 0};
constexpr float kTrailShare = 0.05f;  // Of the gap, in each frame.
constexpr float kSmallestBar = 0.6f;

}  // namespace

void HUDBar::Bind(Binder& bind) {
  bind.Field("imgHP", imgHP);
  bind.Field("imgBack", imgBack);
  bind.Field("txtLevel", txtLevel);
  bind.Field("txtName", txtName);
  bind.Field("imgFrame", imgFrame);
  // Kept as the measure for every later fit. Scaling the current width instead would shrink a
  // reused bar further each time.
  fullWidth = imgFrame->Size().x;
  uiFollowTarget = Object().Require<UI::UIFollowTarget>();
}

void HUDBar::Init(const SceneObject& target, int level, float fill, const std::string& name) {
  JoinHUD();
  UI::UIFollowTarget::SetToUIPos(target, Object(), kFirstOffset);
  uiFollowTarget->Target = target;
  FitToFigure();
  TargetHpFillAmount = imgHP->FillAmount = imgBack->FillAmount = fill;
  txtLevel->SetText(level);
  txtName->SetText(name);
}

void HUDBar::SetLevel(int level) { txtLevel->SetText(level); }

void HUDBar::SetHeight(float height) {
  // The follower adds kHeight itself, so it is taken off here: a height of 2 is stored as an
  // offset of 0.5.
  uiFollowTarget->OffSet.y = height - UI::UIFollowTarget::kHeight;
  FitToFigure();
}

void HUDBar::FitToFigure() {
  const SceneObject* figure = uiFollowTarget->Target.Get();
  // A figure at scale 0.8 gets 0.8 of the full width, one at 0.3 gets 0.6, and one at 2 gets the
  // full width.
  const float share = figure ? std::clamp(figure->LocalScale().y, kSmallestBar, 1.0f) : 1;
  imgFrame->SetSize({fullWidth * share, imgFrame->Size().y});
}

void HUDBar::OnUpdate() {
  imgHP->FillAmount = Clamp01(TargetHpFillAmount);
  // With the front fill at 0.5, a back fill of 1 goes to 0.975 and then to 0.95125. The step is
  // per frame, so the trail's speed depends on the frame rate.
  imgBack->FillAmount = Lerp(imgBack->FillAmount, imgHP->FillAmount, kTrailShare);
}

const ComponentType<HUDBar> kHUDBar("HUDBar");

}  // namespace Game

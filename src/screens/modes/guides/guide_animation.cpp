/*
 * Draws the dim mask as a ring around a round hole and holds back taps until the hole has settled.
 * Mask and MaskAll set the goal in center and diameter, OnUpdate eases current towards it, and
 * DrawShape draws from center and current.
 */
#include "screens/modes/guides/guide_animation.h"

#include <array>

#include "engine/assets/binder.h"
#include "engine/render/draw_list.h"
#include "engine/time/time.h"

namespace UI {
namespace {

constexpr float kSmoothSeconds = 0.2f;
constexpr int kSegments = 64;

}  // namespace

void GuideAnimation::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Field("onClick", onClick);
}

void GuideAnimation::Mask(SceneObject& newTarget) {
  target = newTarget;
  isAnimationDone = false;
  // Must come first, as the next line uses the new center. For an 800 by 600 mask and a center of
  // (100, -50), the farthest corner is (500, 350) away, a radius of about 610.
  Measure();
  const Vec2 toFarthestCorner = Object().Size() / 2.0f + Vec2{std::abs(center.x), std::abs(center.y)};
  current = std::max(current, Length(toFarthestCorner));
}

void GuideAnimation::MaskAll() {
  target = nullptr;
  center = Vec2{0};
  diameter = 0;
  isAnimationDone = true;
}

void GuideAnimation::Measure() {
  if (!target) return;
  // A 60 by 80 box gives 50, the circle through its corners. If the target has gone, the last
  // values stay.
  const Rect box = Object().ToWorld().Inverse().Bounds(target->WorldRect());
  center = box.Center();
  diameter = Length(box.size) / 2;
}

void GuideAnimation::OnUpdate() {
  const float next = SmoothDamp(current, diameter, yVelocity, kSmoothSeconds, Time::Delta());
  // Once set, this holds until the next Mask, so a target that moves later does not block taps
  // again.
  isAnimationDone |= Approximately(next, current);
  current = next;
}

void GuideAnimation::OnPointerClick() {
  if (isAnimationDone) onClick.Invoke();
}

// A ring from the hole out to beyond every corner.
void GuideAnimation::DrawShape(DrawList& list, const Rect& box, const Paint& paint) {
  const float outer = current + 2 * Length(box.size);
  const auto at = [&](int segment, float radius) {
    // The modulo gives segment 64 the angle of segment 0, so the ring closes without a seam.
    const float angle = 2 * kPi * static_cast<float>(segment % kSegments) / kSegments;
    return Corner{center + Vec2{std::cos(angle), std::sin(angle)} * radius};
  };
  for (int i = 0; i < kSegments; ++i) {
    const std::array corners{at(i, current), at(i, outer),     at(i + 1, outer),
                             at(i, current), at(i + 1, outer), at(i + 1, current)};
    list.AddTriangles(nullptr, corners, paint);
  }
}

const ComponentType<GuideAnimation> kGuideAnimation("GuideAnimation");

}  // namespace UI

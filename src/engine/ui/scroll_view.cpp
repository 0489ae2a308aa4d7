/*
 * Dragging, the wheel and flinging all move one offset, and Arrange places the content from it.
 * While a drag is held, OnDrag sets the offset and OnUpdate only measures its speed; once it ends,
 * Coast uses that speed for the fling. Coast gives way first to a wheel movement, then to the
 * spring back from beyond an end, then to the fling, so only one of them acts in a frame.
 */
#include "engine/ui/scroll_view.h"

#include "engine/assets/binder.h"
#include "engine/time/time.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

// Lengths are in canvas units. A rate is how fast something dies away, per second.
constexpr float kFrictionRate = 2.5f;
constexpr float kWheelRate = 20;
constexpr float kSpeedMemoryRate = 25;
constexpr float kSpringSeconds = 0.09f;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;
constexpr float kFlingSpeed = 400;  // A press on anything faster only stops it.
constexpr float kTopSpeed = 9000;
constexpr float kMostStretch = 260;
constexpr float kWheelStep = 180;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// Gives way less and less the further it is pulled.
float Stretched(float pull) { return pull * kMostStretch / (std::abs(pull) + 2 * kMostStretch); }

}  // namespace

void ScrollView::BindDirection(Binder& bind) { bind.Choice("direction", axis, {"horizontal", "vertical"}); }

// A drag can be cut off here while the content is stretched, so the offset is set to itself, which
// brings it within the ends and stops it.
void ScrollView::OnDisable() {
  drag.reset();
  SetOffset(offset);
}

float ScrollView::MaxOffset() const {
  return content ? std::max(0.0f, Footprint(*content)[axis] - Object().Size()[axis]) : 0;
}

void ScrollView::SetOffset(float newOffset) {
  offset = std::clamp(newOffset, 0.0f, MaxOffset());
  velocity = wheelLeft = 0;
}

void ScrollView::Arrange() {
  if (!content) return;
  ForEachRunning<CanvasElement>(*content, [](CanvasElement& element) { element.Arrange(); });
  const Rect view = content->Parent()->LocalRect();
  const Vec2 size = Footprint(*content);
  Vec2 corner = view.Center() - size * 0.5f;
  // y points up, so a growing offset raises the content: with the view's top at 300, a height of
  // 1000 and no offset, the corner is at -700 and the top edges meet.
  corner[axis] = axis == 0 ? view.min.x - offset : view.Max().y - size.y + offset;
  PlaceAt(*content, corner);
}

float ScrollView::Along(Vec2 point) const {
  const Vec2 local = Object().ToWorld().Inverse().Point(point);
  return axis == 0 ? -local.x : local.y;
}

bool ScrollView::OnGrab() {
  wheelLeft = 0;
  return std::abs(std::exchange(velocity, 0.0f)) > kFlingSpeed;
}

bool ScrollView::OnBeginDrag(Vec2 start, Vec2 point) {
  // A drag across the view is left to a view around it that scrolls that way.
  if (std::abs((point - start)[axis]) < std::abs((point - start)[1 - axis])) {
    const auto* outer = Object().Parent() ? Object().Parent()->GetComponentInParents<ScrollView>() : nullptr;
    if (outer && outer->axis != axis) return false;
  }
  // A grab at 500 with an offset of 120 gives an origin of 380, so the content does not jump, and
  // a move to 530 makes the offset 150.
  drag = Drag{Along(start) - offset, offset};
  return true;
}

void ScrollView::OnDrag(Vec2 point) {
  if (!drag) return;
  const float pulled = Along(point) - drag->Origin;
  const float within = std::clamp(pulled, 0.0f, MaxOffset());
  // With a MaxOffset of 1000, a pull to 1130 is 130 too far and shows as 1052.
  offset = within + Stretched(pulled - within);
}

bool ScrollView::OnWheel(float notches) {
  if (MaxOffset() <= 0 || drag) return false;
  velocity = 0;
  // Notches add up before they are travelled, but the target stays within the ends: at 100 with 80
  // left, a notch of -1 aims for 360 and leaves 260.
  wheelLeft = std::clamp(offset + wheelLeft - notches * kWheelStep, 0.0f, MaxOffset()) - offset;
  return true;
}

void ScrollView::OnUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  if (!drag) return Coast(seconds);
  const float speed = (offset - std::exchange(drag->LastOffset, offset)) / seconds;
  // The old speed keeps a share that shrinks with the frame's length, about 0.61 after 0.02 s, so
  // one jerky frame does not decide the fling.
  velocity = std::clamp(Lerp(speed, velocity, Decay(kSpeedMemoryRate, seconds)), -kTopSpeed, kTopSpeed);
}

void ScrollView::Coast(float seconds) {
  const float within = std::clamp(offset, 0.0f, MaxOffset());
  if (wheelLeft != 0) {
    const float left = std::abs(wheelLeft) < kRestDistance ? 0 : wheelLeft * Decay(kWheelRate, seconds);
    offset += std::exchange(wheelLeft, left) - left;
  } else if (offset != within) {
    offset = SmoothDamp(offset, within, velocity, kSpringSeconds, seconds);
    if (std::abs(offset - within) < kRestDistance) SetOffset(within);
  } else if (velocity != 0) {
    offset += velocity * seconds;
    velocity = std::abs(velocity) < kRestSpeed ? 0 : velocity * Decay(kFrictionRate, seconds);
  }
}

}  // namespace Engine

/*
 * Supplies the vector, spring, rectangle and transform operations too long for the header. Most of
 * the branches deal with degenerate input, such as zero lengths, disjoint rectangles and flattened
 * transforms, where the plain formula would divide by zero or give a misleading result.
 */
#include "engine/core/math.h"

#include <limits>

namespace Engine {

Vec3 Normalized(Vec3 v) {
  constexpr float kShortest = 1e-5f;
  const float length = Length(v);
  return length > kShortest ? v / length : Vec3{0};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = Length(to - from);
  // The zero test matters for a negative maxDistance, which would otherwise lead to dividing by a
  // distance of 0.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

bool Approximately(float a, float b) {
  // The tiny floor lets 0 equal 0, since the comparison is strict and the relative tolerance is
  // then 0.
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  const float frequency = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-frequency * deltaTime);
  const float gap = current - target;
  const float drift = (velocity + frequency * gap) * deltaTime;
  const float nextGap = (gap + drift) * decay;
  // A change of sign in the gap means that the step crossed the target, so it lands there and
  // stops.
  const bool overshot = gap * nextGap < 0;
  velocity = overshot ? 0 : (velocity - frequency * drift) * decay;
  return overshot ? target : target + nextGap;
}

Rect Rect::Intersection(const Rect& other) const {
  // Between sorts its corners, so without this test two separate rectangles would yield the space
  // between them.
  if (!Overlaps(other)) return {};
  return Between({std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                 {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  // Absolute values add up how far both sides reach along each axis: a 2 by 1 rectangle turned 90
  // degrees needs a box of 1 by 2.
  const Vec2 size{std::abs(x.x * rect.size.x) + std::abs(y.x * rect.size.y),
                  std::abs(x.y * rect.size.x) + std::abs(y.y * rect.size.y)};
  return {Point(rect.Center()) - size * 0.5f, size};
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (std::abs(determinant) < std::numeric_limits<float>::min()) return {Vec2{0}, Vec2{0}, Vec2{0}};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
  // Vector uses only the axes, so they must already be inverted here.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace Engine

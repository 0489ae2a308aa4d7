// Vectors, rectangles and the plane transform. y points up; angles are degrees, counter-clockwise.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

constexpr float kPi = 3.14159265358979f;
constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// `t` is not clamped, so that an ease can overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

inline float SquaredLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float SquaredLength(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Length(Vec2 v) { return std::sqrt(SquaredLength(v)); }
inline float Length(Vec3 v) { return std::sqrt(SquaredLength(v)); }

// The zero vector for one too short to have a direction.
Vec3 Normalized(Vec3 v);

// Never passes the target.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

// Equal within a millionth of the larger value.
bool Approximately(float a, float b);

// One step of a critically damped spring that takes about `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

struct Rect {
  Vec2 min{0};
  Vec2 size{0};

  static Rect Between(Vec2 a, Vec2 b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(a.x - b.x), std::abs(a.y - b.y)}};
  }
  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y; }
  bool Overlaps(const Rect& other) const {
    return min.x < other.min.x + other.size.x && other.min.x < min.x + size.x && min.y < other.min.y + other.size.y &&
           other.min.y < min.y + size.y;
  }
  // All zero when the two do not overlap.
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// Maps a local plane into its parent's: where the local axes and the local origin end up.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  static Affine Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

  // The upright box around the mapped rectangle.
  Rect Bounds(const Rect& rect) const;

  // A flattened transform has no inverse; it gives one that maps everything to the origin.
  Affine Inverse() const;
};

}  // namespace Engine

// A smooth function of time through a few keys. Outside its keys it holds the nearest key's value.
#pragma once

#include <vector>

namespace Engine {

class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  Curve() = default;
  // The keys are in order of time, and keep the slopes given.
  explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

  // Chooses the slopes so that the curve flows through the keys and never overshoots one.
  static Curve Through(std::vector<Key> keys);

  // Inserts a key whose slope runs parallel to the line between its neighbours.
  void AddKey(float time, float value);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  float SlopeAcross(size_t index) const;

  std::vector<Key> keys;
};

}  // namespace Engine

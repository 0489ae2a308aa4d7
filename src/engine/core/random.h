// Seeded random numbers that are the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace Engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

  uint64_t Bits();
  // From `min` to `max` - 1; `min` when that range is empty.
  int Range(int min, int max);
  // Both ends included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From 0 to 1, both included.
  float Value();
  Vec3 InsideUnitSphere();

  // One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }

 private:
  uint64_t state;
};

// The generator that the rules draw from.
RandomGenerator& Random();

// For looks and sounds only, so that they never change the outcome of a seed.
RandomGenerator& CosmeticRandom();

void SeedRandom(uint64_t seed);

}  // namespace Engine

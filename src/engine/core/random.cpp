/*
 * Produces repeatable random numbers from two separate generators, one for rules and one for
 * cosmetic use, both derived from a single seed.
 */
#include "engine/core/random.h"

namespace Engine {
namespace {

RandomGenerator rules;
RandomGenerator cosmetic;

}  // namespace

// SplitMix64.
uint64_t RandomGenerator::Bits() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // The width is computed in 64 bits because max - min can exceed an int; the check above also
  // keeps the modulus from being 0.
  return static_cast<int>(min + static_cast<int64_t>(Bits() % static_cast<uint64_t>(int64_t{max} - min)));
}

float RandomGenerator::Value() {
  constexpr uint64_t kLargest = (1 << 24) - 1;  // A float holds 24 bits exactly.
  return static_cast<float>(Bits() & kLargest) / kLargest;
}

Vec3 RandomGenerator::InsideUnitSphere() {
  // Points of the surrounding cube that miss the sphere are drawn again, so the number of draws
  // used varies.
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (SquaredLength(point) <= 1) return point;
  }
}

RandomGenerator& Random() { return rules; }

RandomGenerator& CosmeticRandom() { return cosmetic; }

void SeedRandom(uint64_t seed) {
  RandomGenerator seeds(seed);
  rules = RandomGenerator(seeds.Bits());
  cosmetic = RandomGenerator(seeds.Bits());
}

}  // namespace Engine

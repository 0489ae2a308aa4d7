// Conversions to int that stop at its limits instead of wrapping round.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace GameClient {

constexpr int Saturate(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatedSum(int a, int b) { return Saturate(int64_t{a} + b); }
constexpr int SaturatedProduct(int a, int b) { return Saturate(int64_t{a} * b); }

}  // namespace GameClient

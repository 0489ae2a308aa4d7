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

// For a number that is already whole. NaN gives 0.
inline int WholeToInt(float whole) {
  constexpr float kBeyondInt = 1e10F;
  return std::isnan(whole) ? 0 : Saturate(static_cast<int64_t>(std::clamp(whole, -kBeyondInt, kBeyondInt)));
}

inline int CeilToInt(float value) { return WholeToInt(std::ceil(value)); }
inline int FloorToInt(float value) { return WholeToInt(std::floor(value)); }

}  // namespace GameClient

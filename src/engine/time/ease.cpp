/*
 * Maps linear progress to eased progress with one formula per curve; the Out curves work on the
 * time that is left.
 */
#include "engine/time/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace Engine {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;  // Passes the end by a tenth.
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack:
      return t * t * (t - kOvershoot * left);
    // InBack mirrored in time and value: at t = 0 `left` is 1, InBack gives 1, and the result is
    // 0.
    case Ease::OutBack:
      return 1 - Eased(Ease::InBack, left);
  }
  return t;
}

}  // namespace Engine

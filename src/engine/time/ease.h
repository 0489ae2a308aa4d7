// The ways in which a tween can gather and lose speed.
#pragma once

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };

// Takes 0 to 0 and 1 to 1; the two Back eases overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace Engine

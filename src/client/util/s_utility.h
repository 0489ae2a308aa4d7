// Big numbers and durations as text, local time stamps, and a few helpers for screens.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/namespaces.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace GameClient::SUtility {

inline constexpr int64_t ONE_DAY_SECONDS = 86400;

// "999", "1.5K", "2.15B": at most `fixNum` decimals.
std::string Kit_FormatBigNum(int num, int fixNum);
std::string Kit_FormatBigNum(double num, int fixNum);
// "00:59" or "01:00:00"; empty for 0.
std::string Kit_NumToTime(float time);

// Local stamps are seconds. Compare them only with each other, not with TimeUtil::Timestamp.
int64_t Stamp_NowDateTime();
int64_t Stamp_Today_00_00_00();
int64_t Stamp_Today_23_59_59();

}  // namespace GameClient::SUtility

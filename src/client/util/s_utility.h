// Big numbers and durations as text, and local time stamps.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <string>

#include "client/namespaces.h"
#include "engine/time/wall_clock.h"

namespace GameClient::SUtility {

inline constexpr int64_t ONE_DAY_SECONDS = kSecondsPerDay;

// "999", "1.5K", "2.15B": at most `fixNum` decimals.
std::string Kit_FormatBigNum(int num, int fixNum);
std::string Kit_FormatBigNum(double num, int fixNum);
// "00:59" or "01:00:00"; empty for 0.
std::string Kit_NumToTime(float time);

// Local stamps are seconds. Compare them only with each other, not with TimeUtil::Timestamp.
int64_t Stamp_NowDateTime();
int64_t Stamp_Today_00_00_00();
int64_t Stamp_Today_23_59_59();
// The first and last second of the day of a local date.
int64_t Stamp_Date_00_00_00(const DateTime& now);
int64_t Stamp_Date_23_59_59(const DateTime& now);
int64_t Stamp_TimeToStamp(const DateTime& dateTime);
DateTime Stamp_StampToTime(int64_t timeStamp);

}  // namespace GameClient::SUtility

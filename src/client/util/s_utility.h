// Big numbers and durations as text, local time stamps, and three small helpers for screens.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <string>

#include "client/namespaces.h"
#include "engine/time/wall_clock.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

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

// Whether a stored stamp or time lies more than a day past `now`, its own clock's current one: only a clock that was
// once wrong writes such a thing. A daily mark is compared with today's mark of its kind, a time with the time now.
// The way back is to take `now` in its place, which pays for no real time twice and waits for none.
inline bool Stamp_IsFromWrongClock(int64_t stored, int64_t now) { return stored > now + ONE_DAY_SECONDS; }
// `stored`, or `now` when it is from a wrong clock.
inline int64_t Stamp_Mended(int64_t stored, int64_t now) { return Stamp_IsFromWrongClock(stored, now) ? now : stored; }

// Whether any UI element lies under that pixel.
bool UI_IsPointerOverGameObject(glm::vec2 screenPosition);
// Drops a dialog in from above, in real time, and then calls `action`.
void UI_DialogAnimation_1(SceneObject& content, std::function<void()> action = {});
// Seconds; 0 without an animator or without such a clip.
float Ani_GetClipLength(const Animator* animator, std::string_view clip);

}  // namespace GameClient::SUtility

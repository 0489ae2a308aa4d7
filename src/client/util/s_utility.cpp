/*
 * Turns numbers and durations into text, converts between local dates and stamps, and serves
 * screens with a hit test, a dialog animation and clip lengths. The stamp functions all count from
 * LocalEpoch, so their results can be compared with each other and turned back into dates.
 */
#include "client/util/s_utility.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "client/util/saturate.h"
#include "engine/animation/animator.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "engine/ui/raycast.h"
#include "framework/util/format.h"

namespace GameClient::SUtility {
namespace {

struct Magnitude {
  double threshold;
  const char* suffix;
};

// Must stay in falling order: the first threshold that a number reaches decides its suffix.
constexpr std::array<Magnitude, 9> kMagnitudes{{{1e26, "AE"},
                                                {1e24, "AD"},
                                                {1e21, "AC"},
                                                {1e18, "AB"},
                                                {1e15, "AA"},
                                                {1e12, "T"},
                                                {1e9, "B"},
                                                {1e6, "M"},
                                                {1e3, "K"}}};

// In the default rounding mode a tie goes to the even neighbour: 0.125 with 2 decimals becomes
// 12.5, then 12, then 0.12.
double RoundHalfToEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale + 0.0;  // adding 0 turns -0 into 0
}

// The local clock's reading at Unix time 0, in seconds; 7200 where local time was then two hours
// ahead of UTC.
int64_t LocalEpoch() { return WallClock::ToLocal(0).ToSeconds(); }

}  // namespace

std::string Kit_FormatBigNum(double num, int fixNum) {
  for (const auto& [threshold, suffix] : kMagnitudes) {
    if (num >= threshold) return ToText(RoundHalfToEven(num / threshold, fixNum)) + suffix;
  }
  // Numbers below 1000, negative ones included, reach no threshold and are rounded to whole ones,
  // whatever `fixNum` says.
  return ToText(RoundHalfToEven(num, 0));
}

std::string Kit_FormatBigNum(int num, int fixNum) { return Kit_FormatBigNum(static_cast<double>(num), fixNum); }

std::string Kit_NumToTime(float time) {
  // Only an exact 0 gives an empty text; 0.4 and negative times give "00:00".
  if (time == 0) return {};
  const int seconds = std::max(0, FloorToInt(time));
  // For 3725.8 the seconds are 3725, which makes "02:05" here and "01:02:05" with the hour. Hours
  // are not wrapped at 24.
  const std::string withinHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  return seconds < 3600 ? withinHour : fmt::format("{:02}:{}", seconds / 3600, withinHour);
}

int64_t Stamp_TimeToStamp(const DateTime& dateTime) { return dateTime.ToSeconds() - LocalEpoch(); }

// The inverse of Stamp_TimeToStamp: it adds the epoch that the other subtracts.
DateTime Stamp_StampToTime(int64_t timeStamp) { return DateTime::FromSeconds(LocalEpoch() + timeStamp); }

int64_t Stamp_NowDateTime() { return Stamp_TimeToStamp(WallClock::LocalNow()); }

int64_t Stamp_Date_00_00_00(const DateTime& now) { return Stamp_TimeToStamp(now.StartOfDay()); }

int64_t Stamp_Date_23_59_59(const DateTime& now) { return Stamp_Date_00_00_00(now) + ONE_DAY_SECONDS - 1; }

int64_t Stamp_Today_00_00_00() { return Stamp_Date_00_00_00(WallClock::LocalNow()); }

int64_t Stamp_Today_23_59_59() { return Stamp_Date_23_59_59(WallClock::LocalNow()); }

bool UI_IsPointerOverGameObject(glm::vec2 screenPosition) { return Raycast(screenPosition) != nullptr; }

// The content starts one screen height up, falls 100 units past its resting place at 0 and rises
// back. `action` follows after 0.4 seconds, and a changed time scale does not alter that.
void UI_DialogAnimation_1(SceneObject& content, std::function<void()> action) {
  constexpr Vec3 kOvershoot{0, -100, 0};
  constexpr float kFallSeconds = 0.3f;
  constexpr float kSettleSeconds = 0.1f;
  content.SetLocalPosition({0, Runtime::Get().ScreenSize().y, 0});
  const Tween drop = Tweens::Sequence(content)
                         .Append(Tweens::LocalMove(content, kOvershoot, kFallSeconds))
                         .Append(Tweens::LocalMove(content, Vec3{0}, kSettleSeconds))
                         .SetUnscaled();
  if (action) drop.OnComplete(std::move(action));
}

float Ani_GetClipLength(const Animator* animator, std::string_view clip) {
  return animator ? animator->ClipLength(clip) : 0;
}

}  // namespace GameClient::SUtility

// The calendar clock. It is the system's unless pinned; a pinned clock moves with the frames.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A calendar date and time of day in no particular zone.
struct DateTime {
  int Year = 1970;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;

  // Counts from 1970-01-01 00:00:00 on the same calendar. Fields out of range carry over.
  static DateTime FromSeconds(int64_t seconds);
  int64_t ToSeconds() const;

  // "2027-01-04T12:00:00".
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToString() const;

  DateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
  DateTime StartOfDay() const { return {Year, Month, Day}; }
  auto operator<=>(const DateTime&) const = default;
};

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

namespace WallClock {

int64_t UnixSeconds();
int64_t UnixMilliseconds();
DateTime LocalNow();
DateTime ToLocal(int64_t unixSeconds);
int64_t FromLocal(const DateTime& local);

// Pins the clock at a Unix time, or with nothing returns to the system's.
void Pin(std::optional<int64_t> unixSeconds);

// Moves a pinned clock, also backwards.
void Advance(double seconds);

}  // namespace WallClock
}  // namespace Engine

/*
 * Converts between Unix seconds and calendar fields through the C library's tm, in UTC or in local
 * time, and tells the current time. That comes from the system clock, unless Pin has set a time
 * that then moves only through Advance.
 */
#include "engine/time/wall_clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Engine {
namespace {

constexpr int64_t kNanosecondsPerMillisecond = 1'000'000;
std::optional<int64_t> pinnedNanoseconds;

// A damaged stamp must not leave the range that the C library can convert.
time_t WithinCalendar(int64_t seconds) {
  constexpr int64_t kYear1 = -62'135'596'800;
  constexpr int64_t kYear9999 = 253'402'300'799;
  return std::clamp(seconds, kYear1, kYear9999);
}

DateTime FromFields(const tm& fields) {
  // tm counts years from 1900 and months from 0.
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

tm ToFields(const DateTime& date) {
  // -1 leaves it to mktime to find out whether summer time applies.
  return {.tm_sec = date.Second,
          .tm_min = date.Minute,
          .tm_hour = date.Hour,
          .tm_mday = date.Day,
          .tm_mon = date.Month - 1,
          .tm_year = date.Year - 1900,
          .tm_isdst = -1};
}

}  // namespace

DateTime DateTime::FromSeconds(int64_t seconds) {
  const time_t time = WithinCalendar(seconds);
  tm fields{};
  gmtime_r(&time, &fields);
  return FromFields(fields);
}

int64_t DateTime::ToSeconds() const {
  tm fields = ToFields(*this);
  // timegm carries fields that are out of range: 30 February 2023 counts as 2 March.
  return timegm(&fields);
}

// Fields that sscanf could not read keep their defaults, and the comparison with the text rejects
// the result. "2023-02-30T00:00:00" fails too, as it comes back as 2 March.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateTime date;
  std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &date.Year, &date.Month, &date.Day, &date.Hour,
              &date.Minute, &date.Second);
  // Only a complete, existing date comes back from the calendar unchanged.
  if (date.AddSeconds(0).ToString() != text) return std::nullopt;
  return date;
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year, Month, Day, Hour, Minute, Second);
}

namespace WallClock {

// Goes through the milliseconds, so a pinned time holds for both.
int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }

int64_t UnixMilliseconds() {
  if (pinnedNanoseconds) return *pinnedNanoseconds / kNanosecondsPerMillisecond;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime LocalNow() { return ToLocal(UnixSeconds()); }

DateTime ToLocal(int64_t unixSeconds) {
  const time_t time = WithinCalendar(unixSeconds);
  tm fields{};
  localtime_r(&time, &fields);
  return FromFields(fields);
}

int64_t FromLocal(const DateTime& local) {
  tm fields = ToFields(local);
  return mktime(&fields);
}

void Pin(std::optional<int64_t> unixSeconds) {
  // An empty value goes back to the system clock.
  pinnedNanoseconds = unixSeconds;
  if (pinnedNanoseconds) *pinnedNanoseconds *= 1000 * kNanosecondsPerMillisecond;
}

void Advance(double seconds) {
  // Nanoseconds keep short frames exact enough: 1/60 s adds 16,666,667, while whole milliseconds
  // would add 17 and gain 20 ms each second. Without a pinned time this does nothing.
  if (pinnedNanoseconds) *pinnedNanoseconds += std::llround(seconds * 1e9);
}

}  // namespace WallClock
}  // namespace Engine

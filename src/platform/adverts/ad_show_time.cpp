#include "platform/adverts/ad_show_time.h"

#include "engine/time/wall_clock.h"

namespace GameClient {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kWeekdayOfEpoch = 4;  // a Thursday

// A missing number reads as 0, and hours from 0 to 0 hide nothing.
int Number(const JArray& config, int range, int end) {
  const JArray pair = range < config.Count() ? config[range].OptArray() : JArray();
  return end < pair.Count() ? pair[end].OptInteger(0) : 0;
}

int64_t DaysFrom(int64_t from, int64_t to) { return ((to - from) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek; }

}  // namespace

AdShowTime::AdShowTime(const JArray& config)
    : StartDay(Number(config, 0, 0)),
      EndDay(Number(config, 0, 1)),
      StartHour(Number(config, 1, 0)),
      EndHour(Number(config, 1, 1)) {}

bool AdShowTime::IsShow() const {
  const DateTime now = WallClock::LocalNow();
  const int64_t weekday = now.ToSeconds() / kSecondsPerDay + kWeekdayOfEpoch;
  const bool isHiddenDay = DaysFrom(StartDay, weekday) <= DaysFrom(StartDay, EndDay);
  return !(isHiddenDay && StartHour <= now.Hour && now.Hour < EndHour);
}

}  // namespace GameClient

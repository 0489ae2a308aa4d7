#include "host/video_network.h"

#include <string>

#include "engine/storage/preferences.h"
#include "engine/time/wall_clock.h"

namespace Host::VideoNetwork {
namespace {

// Plain keys, as the network would keep them on its side, not in the game's enciphered save.
constexpr char kDayKey[] = "HostVideoDay";
constexpr char kShownKey[] = "HostVideosShown";

Engine::DateTime Today() { return Engine::WallClock::LocalNow().StartOfDay(); }

// The day of the count. One still to come was written by a clock set ahead: its count is taken as today's, so that
// setting the clock ahead and back again is no way to more videos, and tomorrow brings the next day's as ever.
bool IsCountOfToday() {
  const auto day = Engine::DateTime::Parse(Engine::Preferences::GetString(kDayKey));
  if (!day || *day < Today()) return false;
  if (*day > Today()) Engine::Preferences::SetString(kDayKey, Today().ToString());
  return true;
}

}  // namespace

// A count kept for an earlier day is none; one that makes no sense is the whole day's.
int ShownToday() {
  if (!IsCountOfToday()) return 0;
  const int shown = Engine::Preferences::GetInt(kShownKey);
  return shown >= 0 && shown <= VideosPerDay ? shown : VideosPerDay;
}

bool IsReady() { return ShownToday() < VideosPerDay; }

void CountShown() {
  const int shown = ShownToday() + 1;
  Engine::Preferences::SetString(kDayKey, Today().ToString());
  Engine::Preferences::SetInt(kShownKey, shown);
}

}  // namespace Host::VideoNetwork

#include "host/video_network.h"

#include <string>

#include "engine/storage/preferences.h"
#include "engine/time/wall_clock.h"

namespace Host::VideoNetwork {
namespace {

// Plain keys, as the network would keep them on its side, not in the game's enciphered save.
constexpr char kDayKey[] = "HostVideoDay";
constexpr char kShownKey[] = "HostVideosShown";

std::string Today() { return Engine::WallClock::LocalNow().StartOfDay().ToString(); }

}  // namespace

// A count kept for another day is none; one that makes no sense is the whole day's.
int ShownToday() {
  if (Engine::Preferences::GetString(kDayKey) != Today()) return 0;
  const int shown = Engine::Preferences::GetInt(kShownKey);
  return shown >= 0 && shown <= VideosPerDay ? shown : VideosPerDay;
}

bool IsReady() { return ShownToday() < VideosPerDay; }

void CountShown() {
  const int shown = ShownToday() + 1;
  Engine::Preferences::SetString(kDayKey, Today());
  Engine::Preferences::SetInt(kShownKey, shown);
}

}  // namespace Host::VideoNetwork

// Videos that end when the test says so, and leave the screens free meanwhile.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "client/client_ports.h"

namespace GameClient {

struct HeldVideos : ClientAdverts {
  bool IsVideoReady(const std::string&) override { return true; }
  void ShowVideo(const std::string&, const Callbacks& callbacks) override { Playing.push_back(callbacks); }

  std::vector<Callbacks> Playing;
};

// How a player quicker than a video meets it: the screen closed before the video ends, the plain claim and the video
// claim in one frame, or the plain claim while the video plays.
enum class VideoRace { ClosedFirst, BothInOneFrame, PlainWhileTheVideoPlays };

inline std::string NameOf(VideoRace race) {
  constexpr std::array kNames{"ClosedFirst", "BothInOneFrame", "PlainWhileTheVideoPlays"};
  return kNames.at(static_cast<size_t>(race));
}
inline void PrintTo(VideoRace race, std::ostream* out) { *out << NameOf(race); }

}  // namespace GameClient

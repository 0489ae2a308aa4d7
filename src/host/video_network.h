// The desktop's stand-in for an advertising network's rewarded videos. As a real network does, it keeps a video as
// long as a short real one, and shows only so many a day to one player, for every reward together: after that none is
// ready until the next local day. The count is the host's, kept beside the game's save.
#pragma once

namespace Host::VideoNetwork {

constexpr float VideoSeconds = 15;
constexpr int VideosPerDay = 20;

int ShownToday();
bool IsReady();
// Counts a video that has begun.
void CountShown();

}  // namespace Host::VideoNetwork

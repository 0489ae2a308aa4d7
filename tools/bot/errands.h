// What the bot collects and buys. Each function does what the buttons of one screen do.
#pragma once

namespace Bot {

// The idle loot, doubled by a video, and a few quick battles.
void CollectLoot();
// The day's diamond boxes and free draws; nothing once they are used up.
void WatchDailyVideos();
// Tasks and super boxes.
void ClaimTasks();
// Buys the cheap soul stones, opens all that is in the bag, and spends the other diamonds on draws of ten.
void ShopAndDraw();

}  // namespace Bot

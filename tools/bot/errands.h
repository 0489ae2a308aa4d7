// What the bot collects and buys. Each function does what the buttons of one screen do.
#pragma once

namespace Bot {

// Watches one of the day's videos, of which the network shows only so many, while `keepForLater` would still be left.
bool WatchVideo(int keepForLater);
// The idle loot, doubled by a video unless the day has none left beyond `keepForLater`.
void CollectLoot(int keepForLater);
// A few quick battles, a video each.
void FightQuickBattles(int keepForLater);
// The day's diamond boxes, a video each; nothing once they are used up.
void OpenDiamondBoxes(int keepForLater);
// The day's free draws, a video each.
void DrawForFree(int keepForLater);
// Tasks and super boxes.
void ClaimTasks();
// Buys the cheap soul stones, opens all that is in the bag, and spends the other diamonds on draws of ten.
void ShopAndDraw();

}  // namespace Bot

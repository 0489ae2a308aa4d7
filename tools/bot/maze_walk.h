// The bot's way through the daily maze.
#pragma once

namespace Bot {

class Session;

// Goes from cell to cell until the maze is done or a fight is lost, and returns the floors that were cleared. It takes
// the first treasure offered, and neither videos nor the merchant's goods.
int WalkTheMaze(Session& session);

}  // namespace Bot

// In the arena and the challenges every hero fights, and each may touch all the others: hundreds of heroes would raise
// tens of thousands of sparks and numbers at once. What is only for show is left out while the field is full of it.
#pragma once

namespace Game {

bool HasRoomForEffect();
bool HasRoomForHUDText();

}  // namespace Game

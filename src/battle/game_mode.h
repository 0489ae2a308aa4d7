// The kinds of battle.
#pragma once

#include "client/namespaces.h"

namespace Game {

// MazeBoss only tells the line-up screen what to show: such a cell is fought as MazeBattle.
enum class GameMode { Normal, Boss, Pvp, Pve, MazeBattle, MazeBoss };

}  // namespace Game

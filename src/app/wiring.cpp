#include "app/wiring.h"

#include "app/modules.h"
#include "battle/game_manager.h"

namespace App {

void Wire() {
  WireModules();
  GameClient::ClientBattles::Install<Game::DirectedBattles>();
}

}  // namespace App

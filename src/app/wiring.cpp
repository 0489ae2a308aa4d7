#include "app/wiring.h"

#include "app/modules.h"
#include "app/screen_ports.h"
#include "battle/game_manager.h"
#include "client/tips/common_tip.h"

namespace App {

void Wire() {
  WireModules();
  WireScreens();
  GameClient::TipDisplay::Install<UI::CommonTip::Display>();
  GameClient::ClientBattles::Install<Game::DirectedBattles>();
}

}  // namespace App

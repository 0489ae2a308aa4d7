#include "app/wiring.h"

#include "app/modules.h"
#include "app/screen_ports.h"
#include "battle/game_manager.h"
#include "client/tips/common_tip.h"
#include "modes/maze/game_info_battle_maze.h"

namespace App {

void Wire() {
  WireModules();
  WireScreens();
  GameClient::TipDisplay::Install<UI::CommonTip::Display>();
  GameClient::ClientBattles::Install<Game::DirectedBattles>();
  Game::GameManager::Register<Game::GameInfoBattleMaze>(Game::GameMode::MazeBattle);
}

}  // namespace App

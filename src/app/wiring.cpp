/*
 * Joins the modules, the screens and the battles once the engine is up. Wire needs a living
 * Runtime, because it sets the quit guard on it, so Application builds the runtime first and loads
 * a scene only afterwards.
 */
#include "app/wiring.h"

#include "app/modules.h"
#include "app/screen_ports.h"
#include "battle/game_manager.h"
#include "client/client.h"
#include "client/tips/common_tip.h"
#include "engine/runtime.h"
#include "modes/arena/game_info_pvp.h"
#include "modes/arena/pvp_module.h"
#include "modes/maze/game_info_battle_maze.h"
#include "modes/pve/game_info_pve.h"
#include "screens/main/common/unsaved_quit.h"

namespace App {
namespace {

class Matches : public Game::ArenaMatches {
 public:
  // The client is looked up at each call, so this can be installed before the client exists.
  void InitMatch() override { GameClient::Client::Ins()->PVP->InitMatch(); }
};

}  // namespace

void Wire() {
  WireModules();
  WireScreens();
  GameClient::TipDisplay::Install<UI::CommonTip::Display>();
  WireBattles();
  Game::ArenaMatches::Install<Matches>();
  Engine::Runtime::Get().SetQuitGuard(&UI::UnsavedQuit::HoldBack);
}

// Each mode needs its own GameInfo registered here before a fight in that mode starts.
void WireBattles() {
  GameClient::ClientBattles::Install<Game::DirectedBattles>();
  Game::GameManager::Register<Game::GameInfoBattleMaze>(Game::GameMode::MazeBattle);
  Game::GameManager::Register<Game::GameInfoPVP>(Game::GameMode::Pvp);
  Game::GameManager::Register<Game::GameInfoPVE>(Game::GameMode::Pve);
}

}  // namespace App

#include "app/modules.h"

#include "client/bag/bag_module.h"
#include "client/bonds/fetter_module.h"
#include "client/client.h"
#include "client/client_ports.h"
#include "client/equipment/equip_module.h"
#include "client/events/event_module.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/skills/skill_module.h"

namespace App {
namespace {

using namespace GameClient;

// The order is that of the client's fields, and is relied on: pieces load before the heroes who wear them, and the
// skill module reads a table that the hero module loads.
class GameModules : public ClientModules {
  void AddModules(Client& client) override {
    client.AddModule(client.Event);
    client.AddModule(client.Equip);
    client.AddModule(client.Game);
    client.AddModule(client.Skill);
    client.AddModule(client.Bag);
    client.AddModule(client.Player);
    client.AddModule(client.Fetter);
  }
};

}  // namespace

void WireModules() { ClientModules::Install<GameModules>(); }

}  // namespace App

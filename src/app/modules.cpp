/*
 * Chooses the concrete modules and ports that the client runs with. The client knows only the
 * interfaces, and WireModules installs an implementation behind each one. When the client's
 * modules are asked for, GameModules adds the client's own fields in a fixed order. This is why
 * the client's code need not include the modes and the platform.
 */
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
#include "host/desktop_host.h"
#include "modes/arena/pvp_module.h"
#include "modes/cards/prize_module.h"
#include "modes/guides/guide_module.h"
#include "modes/maze/maze_module.h"
#include "modes/pve/pve_module.h"
#include "modes/shop/shop_module.h"
#include "modes/tasks/task_module.h"
#include "modes/word_filter/word_filter_module.h"
#include "platform/account/login_module.h"
#include "platform/adverts/ads_module.h"
#include "platform/analytics/analytcs_module.h"
#include "platform/native/native_module.h"
#include "platform/notifications/notification_module.h"
#include "platform/platform.h"
#include "platform/purchases/iap_module.h"

namespace App {
namespace {

using namespace GameClient;

// The order is that of the client's fields, and is relied on: pieces load before the heroes who wear them, and the
// skill module reads a table that the hero module loads.
class GameModules : public ClientModules {
  void AddModules(Client& client) override {
    client.AddModule(client.Native);
    client.AddModule(client.Event);
    client.AddModule(client.Ads);
    client.AddModule(client.Analytcs);
    client.AddModule(client.Login);
    client.AddModule(client.IAP);
    client.AddModule(client.Notification);
    // These three lines carry both dependencies: Equip holds the pieces, Game the heroes who wear
    // them, and Skill reads the table that Game has loaded by then.
    client.AddModule(client.Equip);
    client.AddModule(client.Game);
    client.AddModule(client.Skill);
    client.AddModule(client.Bag);
    client.AddModule(client.Player);
    client.AddModule(client.Task);
    client.AddModule(client.PVP);
    client.AddModule(client.PVE);
    client.AddModule(client.Fetter);
    client.AddModule(client.Prize);
    client.AddModule(client.Shop);
    client.AddModule(client.Maze);
    client.AddModule(client.Guide);
    client.AddModule(client.WordFilter);
  }
};

}  // namespace

void WireModules() {
  Host::DesktopHost::Install();
  InstallPlatform();
  // Lets code that knows only the SoulStoneDraws port draw through the prize module.
  SoulStoneDraws::Install<PrizeModule::StoneDraws>();
  ClientModules::Install<GameModules>();
}

}  // namespace App

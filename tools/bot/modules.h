// Short names for the modules that the bot plays through.
#pragma once

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/defines.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"

namespace Bot {

using namespace GameClient;

inline GameModule& Heroes() { return *Client::Ins()->Game; }
inline PlayerModule& Player() { return *Client::Ins()->Player; }
inline EquipModule& Equipment() { return *Client::Ins()->Equip; }
inline BagModule& Bag() { return *Client::Ins()->Bag; }

}  // namespace Bot

// The game's namespaces: modules, battle and screens. Each sees the names of the layers below it.
#pragma once

#include "framework/namespaces.h"

namespace GameClient {
using namespace VorqUI;
}

namespace Game {
using namespace GameClient;
}

namespace UI {
using namespace Game;
}

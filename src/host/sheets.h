// The desktop host's own two screens. They lie over the whole game, outside its UI stack, and answer once.
#pragma once

#include <functional>

#include "framework/json/json.h"

namespace Host {

// Stands in for a rewarded video.
bool IsVideoSheetOpen();
void ShowVideoSheet(std::function<void(bool watched)> onEnd);

// Stands in for a store's payment: it takes no money, and tells the game centre that the order is paid.
void ShowPaymentSheet(const VorqPlugin::JObject& order, std::function<void(bool paid)> onEnd);

}  // namespace Host

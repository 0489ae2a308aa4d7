// How the rules speak to the player: `ShowTip("GAMECLIENT_PLAYERMODULE_ADDDIAMOND", amount)`.
#pragma once

#include <string>
#include <string_view>

#include "client/port.h"
#include "framework/localisation/localized_util.h"

namespace GameClient {

class TipDisplay : public Port<TipDisplay> {
 public:
  virtual void Show(const std::string& /*text*/) {}
};

template <class... Args>
void ShowTip(std::string_view key, const Args&... args) {
  TipDisplay::Get().Show(LocalizedUtil::T(key, args...));
}

}  // namespace GameClient

// What the platform services ask of the screens.
#pragma once

#include <functional>
#include <string>

#include "client/port.h"
#include "engine/core/handle.h"
#include "platform/native/native_delegate.h"

namespace GameClient {

enum class BVPassUIType { UserAgreement, Login, Register, FindPassword, BindCard, About };

class PlatformScreens : public Port<PlatformScreens> {
 public:
  // The wait indicator of web requests.
  virtual void ShowWait() {}
  virtual void HideWait() {}

  // Either callback may be empty.
  virtual void ShowAccount(const std::string& /*brivoAppID*/, HostCallback /*onLogin*/, BVPassUIType /*page*/) {}
  virtual void ShowHouseAdvert(Bound<bool> /*onReward*/) {}

  virtual void ShowQRCode(const std::string& /*url*/) {}
};

}  // namespace GameClient

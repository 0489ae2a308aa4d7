// Logs the player in: through the host, or through the maker's account service when the configuration says so or once
// that has been used on this device.
#pragma once

#include "client/base_module.h"
#include "engine/core/handle.h"
#include "platform/native/native_delegate.h"

namespace GameClient {

class LoginModule : public BaseModule {
 public:
  // With saved credentials, `done` waits for the automatic login, but not for long.
  void Init(const JsonLiteDB& db, std::function<void()> done) override;

  void Login(bool isAuto, Bound<const HostAnswer&> cb);
  void Logout();
  void OpenUserCenter();

  // The account that the automatic login gave, which may come after start-up.
  std::optional<JObject> LoginData;
};

}  // namespace GameClient

// The host's bridge class and its instance, and the numbers by which its functions are known.
#pragma once

#include <string>
#include <string_view>

#include "client/namespaces.h"
#include "engine/bridge/bridge.h"

namespace GameClient {

class HostLink {
 public:
  // Discovers the host on the first call of a run.
  static HostLink& Get();
  HostLink();

  // Throws HostException for a function that the table or the host lacks, and for a failure inside the host.
  HostValue Call(std::string_view function, const HostArgs& args = {}) const;

  // The interface that the host calls back through.
  std::string CallbackInterface() const;

 private:
  std::string GetFunc(std::string_view name) const;

  HostRef nativeClass;
  HostRef ins;
};

// Empty for null, or any other value that is not a string.
std::string HostText(const HostValue& value);

}  // namespace GameClient

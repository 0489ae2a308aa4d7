// Hands the host's answers and events to whoever is waiting for them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "client/namespaces.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "framework/json/json.h"

namespace GameClient {

// Nothing when what the host sent is not a JSON object.
using HostAnswer = std::optional<JObject>;
// Bound to its owner, as every answer across a module's edge is: one that comes after its owner went runs nothing.
using HostCallback = Bound<const HostAnswer&>;

class NativeDelegate : public Tracked {
 public:
  static constexpr int kNoCallback = -1;

  // The id under which the host can answer `cb`, once.
  int WrapCallback(HostCallback cb);
  // The handler runs on the next frame.
  void OnCallback(int id, const std::string& content);

  void RegisterEvent(const std::string& evt, const Tracked& owner, HostCallback cb);
  void RemoveEvent(const std::string& evt, const Tracked& owner);
  // The handlers run at once, in the order in which they were registered.
  void OnEvent(const std::string& evt, const std::string& content);

 private:
  std::map<std::string, Engine::Event<const HostAnswer&>> evtList;
  std::map<int, HostCallback> cbList;
  int cbID = 0;
};

}  // namespace GameClient

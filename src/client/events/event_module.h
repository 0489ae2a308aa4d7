// Keeps the listeners of every ClientEvent for as long as the client lives.
#pragma once

#include <unordered_map>
#include <vector>

#include "client/base_module.h"
#include "client/events/client_event.h"

namespace GameClient {

class EventModule : public BaseModule {
 public:
  void Register(const ClientEventBase& event, Tracked* owner, ClientEventBase::Listener listener);
  void Remove(const ClientEventBase& event, const Tracked* owner);
  void RemoveAll(const ClientEventBase& event);
  void RemoveAll();
  void Trigger(const ClientEventBase& event, const void* arguments);

 private:
  struct Entry {
    Handle<Tracked> owner;
    ClientEventBase::Listener listener;
  };

  std::unordered_map<int, std::vector<Entry>> evtMap;
};

}  // namespace GameClient

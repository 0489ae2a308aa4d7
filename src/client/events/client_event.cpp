/*
 * Numbers events and forwards their listeners and triggers to the hub of the current client, so an
 * event itself stores nothing but its ID.
 */
#include "client/events/client_event.h"

#include "client/client.h"
#include "client/events/event_module.h"

namespace GameClient {
namespace {

// A local static is ready at first use, so static events may be constructed in any order.
int NextEventID() {
  static int lastID = 0;
  return ++lastID;
}

EventModule* Hub() { return Client::Ins() ? Client::Ins()->Event : nullptr; }

}  // namespace

ClientEventBase::ClientEventBase() : ID(NextEventID()) {}

void ClientEventBase::Add(Tracked* owner, Listener listener) const {
  if (EventModule* hub = Hub()) hub->Register(*this, owner, std::move(listener));
}

void ClientEventBase::Remove(const Tracked* owner) const {
  if (EventModule* hub = Hub()) hub->Remove(*this, owner);
}

void ClientEventBase::RemoveAll() const {
  if (EventModule* hub = Hub()) hub->RemoveAll(*this);
}

void ClientEventBase::Raise(const void* arguments) const {
  if (EventModule* hub = Hub()) hub->Trigger(*this, arguments);
}

}  // namespace GameClient

/*
 * Files listeners under their event's ID beside a handle to the owner; Trigger skips entries whose
 * owner is gone, and Register sweeps them out.
 */
#include "client/events/event_module.h"

#include <algorithm>

#include "engine/core/log.h"

namespace GameClient {

void EventModule::Register(const ClientEventBase& event, Tracked* owner, ClientEventBase::Listener listener) {
  std::vector<Entry>& entries = evtMap[event.ID];
  std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
  entries.push_back({owner, std::move(listener)});
}

void EventModule::Remove(const ClientEventBase& event, const Tracked* owner) {
  std::vector<Entry>& entries = evtMap[event.ID];
  // Searching from the back finds the latest registration when an owner has several.
  const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                 [owner](const Entry& entry) { return entry.owner.Get() == owner; });
  // A reverse iterator's base() points one element further on, so std::next comes first to hit the
  // entry found.
  if (last != entries.rend()) entries.erase(std::next(last).base());
}

void EventModule::RemoveAll(const ClientEventBase& event) { evtMap.erase(event.ID); }

void EventModule::RemoveAll() { evtMap.clear(); }

void EventModule::Trigger(const ClientEventBase& event, const void* arguments) {
  // A copy, because listeners may come and go meanwhile; that counts from the next round.
  const std::vector<Entry> entries = evtMap[event.ID];
  Log::Contain("A listener of a client event", [&] {
    for (const Entry& entry : entries) {
      // Checked just before each call, because an earlier listener in the round may have destroyed
      // this owner.
      if (entry.owner) entry.listener(arguments);
    }
  });
}

}  // namespace GameClient

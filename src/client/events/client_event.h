// An announcement that anyone may listen to. It is a static member of the class that owns the change:
//
//   static inline const ClientEvent<bool> OnMazeBattleEnd;
//   OnMazeBattleEnd.Register(this, &Cell::OnBattleEnd);  // or a lambda; either may leave the arguments out
//   OnMazeBattleEnd.Trigger(true);
//
// The listeners are kept by the current client, so a restart forgets them, and without a client nothing happens.
#pragma once

#include <functional>
#include <tuple>
#include <type_traits>

#include "client/namespaces.h"
#include "engine/core/handle.h"

namespace GameClient {

class ClientEventBase {
 public:
  // A listener whose arguments' types are known only to the event.
  using Listener = std::function<void(const void* arguments)>;

  ClientEventBase();
  ClientEventBase(const ClientEventBase&) = delete;
  ClientEventBase& operator=(const ClientEventBase&) = delete;

  // Takes back the listener that `owner` registered last.
  void Remove(const Tracked* owner) const;
  void RemoveAll() const;

  const int ID;

 protected:
  void Add(Tracked* owner, Listener listener) const;
  void Raise(const void* arguments) const;
};

template <class... Args>
class ClientEvent : public ClientEventBase {
 public:
  // The listener is called until it is removed or `owner` is gone.
  template <class Owner, class Function>
  void Register(Owner* owner, Function function) const {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Add(owner, Adapt(std::bind_front(function, owner)));
    } else {
      Add(owner, Adapt(std::move(function)));
    }
  }

  // Calls the listeners at once, in the order they came. One that throws is logged and ends this round.
  void Trigger(const Args&... args) const {
    const Arguments arguments(args...);
    Raise(&arguments);
  }

 private:
  using Arguments = std::tuple<const Args&...>;

  template <class Function>
  static Listener Adapt(Function function) {
    if constexpr (std::is_invocable_v<Function&, const Args&...>) {
      return [function](const void* arguments) { std::apply(function, *static_cast<const Arguments*>(arguments)); };
    } else {
      return [function](const void*) { function(); };
    }
  }
};

}  // namespace GameClient

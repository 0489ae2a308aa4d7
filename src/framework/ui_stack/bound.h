// A callback that carries its owner and does nothing once the owner is gone: for a screen, once it has closed, even in
// the frame before it is destroyed. Dialogs, videos and screens' requests take their callbacks as this type, so that a
// callback bound to a screen can never reach it after it closed, and no caller has to remember to check.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/handle.h"
#include "framework/namespaces.h"

namespace VorqUI {

class UIBehaviour;
bool IsOpenScreen(const UIBehaviour& screen);

template <class... Args>
class Bound {
 public:
  // Runs nothing.
  Bound() = default;

  // The owner is anything tracked: a screen, a cell, a module, the client.
  template <std::derived_from<Tracked> Owner, std::invocable<Args...> Callback>
  Bound(const Owner& owner, Callback callback) : owner(owner), callback(std::move(callback)) {
    if constexpr (std::is_base_of_v<UIBehaviour, Owner>) screen = static_cast<const UIBehaviour*>(&owner);
  }

  // A method of the owner.
  template <std::derived_from<Tracked> Owner, class Base>
  Bound(Owner& owner, void (Base::*method)(Args...))
      : Bound(owner, [target = &owner, method](Args... args) { (target->*method)(args...); }) {}

  // Whether calling it would run anything.
  explicit operator bool() const { return callback && IsLive(); }

  void operator()(Args... args) const {
    if (*this) callback(args...);
  }

  // Another callback with the same owner: for a layer that reshapes an answer before passing it on, so that its own
  // step is as dead as this one once the owner is gone.
  template <class... Other, std::invocable<Other...> Callback>
  Bound<Other...> WithOwner(Callback next) const {
    Bound<Other...> bound;
    bound.owner = owner;
    bound.screen = screen;
    bound.callback = std::move(next);
    return bound;
  }

 private:
  template <class... Other>
  friend class Bound;

  bool IsLive() const { return owner.Get() != nullptr && (!screen || IsOpenScreen(*screen)); }

  Handle<const Tracked> owner;
  const UIBehaviour* screen = nullptr;  // the owner itself, when it is a screen
  std::function<void(Args...)> callback;
};

}  // namespace VorqUI

// A list of listeners, each of which is dropped when its owner is gone.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace Engine {

template <class... Args>
class Event {
 public:
  void Add(const Tracked& owner, std::function<void(Args...)> callback) {
    Edit([&](Listeners& list) { list.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)})); });
  }

  template <class Owner, class Base, class... Params>
  void Add(Owner& owner, void (Base::*method)(Params...)) {
    Add(owner, [target = &owner, method](Args... args) { (target->*method)(args...); });
  }

  // Drops every listener of `owner`; one that a raise in progress has not reached yet is skipped.
  void Remove(const Tracked& owner) {
    Edit([&](Listeners& list) {
      for (auto& listener : list) {
        if (listener->owner == &owner) listener->owner = nullptr;
      }
    });
  }

  void Clear() { listeners.reset(); }
  bool HasListeners() const { return listeners && !listeners->empty(); }

  // Calls the listeners in the order they were added. They may add and remove listeners, or destroy the event.
  void Invoke(Args... args) const {
    if (const auto snapshot = listeners) {
      for (const auto& listener : *snapshot) {
        if (listener->owner) listener->callback(args...);
      }
    }
  }

 private:
  struct Listener {
    Handle<const Tracked> owner;
    std::function<void(Args...)> callback;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  // The list is copied on a change, so that raising needs no copy.
  template <class Change>
  void Edit(Change change) {
    Listeners list = listeners ? *listeners : Listeners{};
    change(list);
    std::erase_if(list, [](const auto& listener) { return !listener->owner; });
    listeners = std::make_shared<const Listeners>(std::move(list));
  }

  std::shared_ptr<const Listeners> listeners;
};

}  // namespace Engine

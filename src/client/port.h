// A port is a small interface through which a layer calls the one above it without including it. Its own methods do
// nothing, so the rules run without screens; the application, or a test, installs an implementation for the run.
#pragma once

#include <memory>
#include <utility>

#include "client/namespaces.h"
#include "engine/core/per_run.h"

namespace GameClient {

template <class Interface>
class Port {
 public:
  virtual ~Port() = default;

  static Interface& Get() { return *PerRun<Slot>().installed; }

  template <class Implementation, class... Args>
  static Implementation& Install(Args&&... args) {
    auto implementation = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& result = *implementation;
    PerRun<Slot>().installed = std::move(implementation);
    return result;
  }

 private:
  struct Slot {
    std::unique_ptr<Interface> installed = std::make_unique<Interface>();
  };
};

}  // namespace GameClient

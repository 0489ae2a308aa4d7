// State that lasts for one run of the game. Tests and the driver start the game many times in one process, so what
// would otherwise be a mutable static lives here.
#pragma once

#include <memory>

namespace Engine {

void AtEndOfRun(void (*cleanUp)());

// Destroys all per-run state, newest first. Called by the runtime.
void EndRun();

// The one T of this run, made on first use.
template <class T>
T& PerRun() {
  static constinit std::unique_ptr<T> instance;
  if (!instance) {
    instance = std::make_unique<T>();
    AtEndOfRun([] { instance.reset(); });
  }
  return *instance;
}

}  // namespace Engine

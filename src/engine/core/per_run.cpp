#include "engine/core/per_run.h"

#include <vector>

namespace Engine {
namespace {

constinit std::vector<void (*)()> cleanUps;

}  // namespace

void AtEndOfRun(void (*cleanUp)()) { cleanUps.push_back(cleanUp); }

void EndRun() {
  // A destructor may bring other state back to life, which then joins the list.
  while (!cleanUps.empty()) {
    const auto cleanUp = cleanUps.back();
    cleanUps.pop_back();
    cleanUp();
  }
}

}  // namespace Engine

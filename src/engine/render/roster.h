// The living components of one class, oldest first.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/per_run.h"

namespace Engine {

template <class T>
class Roster {
 public:
  static void Join(T& member) {
    auto& members = PerRun<Roster>().members;
    if (members.size() == members.capacity()) {
      std::erase_if(members, [](const Handle<T>& handle) { return !handle; });
      members.reserve(2 * members.size());
    }
    members.push_back(member);
  }

  // Some of the handles may be null.
  static const std::vector<Handle<T>>& Members() { return PerRun<Roster>().members; }

 private:
  std::vector<Handle<T>> members;
};

}  // namespace Engine

// Ownership of the objects that SDL creates.
#pragma once

#include <memory>

namespace Engine {

template <auto Free>
struct FreedBy {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreedBy<Free>>;

}  // namespace Engine

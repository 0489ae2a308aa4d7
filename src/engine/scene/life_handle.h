// A handle to one use of a pooled component: it also reads as null once the object has gone back to its pool. A step
// that is delayed holds one, so that it never touches the object's next use.
#pragma once

#include "engine/core/handle.h"

namespace Engine {

template <class T>
class LifeHandle {
 public:
  LifeHandle() = default;
  LifeHandle(T* target) : target(target), life(target ? target->Object().Life() : 0) {}
  LifeHandle(T& target) : LifeHandle(&target) {}

  T* Get() const { return target && target->Object().Life() == life ? target.Get() : nullptr; }
  explicit operator T*() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Handle<T>(Get()).operator->(); }
  T& operator*() const { return *operator->(); }

 private:
  Handle<T> target;
  uint32_t life = 0;
};

}  // namespace Engine

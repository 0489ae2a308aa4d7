// Weak references that read as null once their target is gone.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <source_location>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

// The base of everything that a Handle can refer to: scene objects, components, and any plain class whose listeners,
// tweens and routines should end with it.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  // Whether a Bound callback of this object may still run. A screen says no once it has closed, though it is destroyed
  // only at the end of the frame.
  virtual bool TakesCallbacks() const { return true; }

  // Never the same for two objects of one process.
  uint64_t InstanceId() const { return uint64_t{slots[slot].generation} << 32 | slot; }

  // The class's name without its namespace, for messages.
  std::string TypeName() const;

  // How many have been made so far in this process; with AliveSince, what was made after a moment and lives on.
  static uint64_t Births();
  static std::vector<const Tracked*> AliveSince(uint64_t births);

 private:
  template <class>
  friend class Handle;

  struct Slot {
    Tracked* target = nullptr;
    uint32_t generation = 1;
  };
  struct Table;

  static Slot* slots;
  uint32_t slot;
};

std::string NameOfType(const std::type_info& type);
// `madeAt` is where the handle was set, when the build keeps it; a default one names no place.
[[noreturn]] void ThrowNullHandle(const std::type_info& pointerType, std::source_location madeAt);

// Made from a T*, and read back only on purpose: Get() for a pointer that may be null, -> and * to follow it, which
// throws on a null handle, and the frame logs and survives that. A debug build keeps where each handle was set, so that
// the error leads to the line whose target went: an operator cannot take the place of the line that follows it.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target, [[maybe_unused]] std::source_location where = std::source_location::current()) {
    if (const Tracked* tracked = target) {
      slot = tracked->slot;
      generation = Tracked::slots[slot].generation;
    }
#ifndef NDEBUG
    madeAt = where;
#endif
  }
  Handle(T& target, std::source_location where = std::source_location::current()) : Handle(&target, where) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.Get(), other.MadeAt()) {}

  T* Get() const {
    const Tracked::Slot& entry = Tracked::slots[slot];
    return entry.generation == generation ? static_cast<T*>(entry.target) : nullptr;
  }
  explicit operator T*() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowNullHandle(typeid(T*), MadeAt());
    return target;
  }
  T& operator*() const { return *operator->(); }

  // Compares what the handles read as, so that a dead handle equals null and nothing else.
  friend bool operator==(const Handle& handle, const T* target) { return handle.Get() == target; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

  std::source_location MadeAt() const {
#ifndef NDEBUG
    return madeAt;
#else
    return {};
#endif
  }

 private:
  uint32_t slot = 0;
  uint32_t generation = 0;
#ifndef NDEBUG
  std::source_location madeAt;
#endif
};

// A callback that carries its owner and runs nothing once the owner is gone or takes no more callbacks, which makes it
// safe to capture the owner's `this`. The owner is asked before each call, so no caller has to remember to check.
template <class... Args>
class Bound {
 public:
  // Runs nothing.
  Bound() = default;

  template <std::invocable<Args...> Callback>
  Bound(const Tracked& owner, Callback callback) : owner(owner), callback(std::move(callback)) {}

  // A method of the owner.
  template <std::derived_from<Tracked> Owner, class Base>
  Bound(Owner& owner, void (Base::*method)(Args...))
      : Bound(owner, [target = &owner, method](Args... args) { (target->*method)(args...); }) {}

  // Whether calling it would run anything.
  explicit operator bool() const {
    const Tracked* target = owner.Get();
    return callback && target && target->TakesCallbacks();
  }

  void operator()(Args... args) const {
    if (*this) callback(args...);
  }

  // Another callback with the same owner: for a layer that reshapes an answer before passing it on, so that its own
  // step is as dead as this one once the owner is gone.
  template <class... Other, std::invocable<Other...> Callback>
  Bound<Other...> WithOwner(Callback next) const {
    Bound<Other...> bound;
    bound.owner = owner;
    bound.callback = std::move(next);
    return bound;
  }

 private:
  template <class... Other>
  friend class Bound;

  Handle<const Tracked> owner;
  std::function<void(Args...)> callback;
};

}  // namespace Engine

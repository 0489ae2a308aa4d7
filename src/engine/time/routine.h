// Sequences that wait, written as coroutines:
//
//   Routine Door::Open() {
//     co_await Seconds(0.5f);
//     co_await Until([this] { return IsClear(); });
//     co_await Swing();  // Another routine.
//   }
//
// A routine does nothing until it is given to Component::StartRoutine or StartFreeRoutine, or awaited; it then runs at
// once up to its first wait. Take parameters by value, and never make a capturing lambda a coroutine. A routine that is
// a method of a Tracked class is never resumed after that object is gone, so its `this` is always safe.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <utility>

#include "engine/core/handle.h"

namespace Engine {

class SceneObject;
struct RoutineTask;

// What a routine can wait for. Made by the functions below.
struct Wait {
  enum class Kind { GameTime, RealTime, Condition, EndOfFrame };
  Kind kind = Kind::GameTime;
  double deadline = 0;
  std::function<bool()> condition;
};

// These four end on a later frame, even when there is nothing to wait for.
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
template <class Condition>
Wait Until(Condition condition) {
  // g++ 12 destroys the captures of a lambda written inside a co_await twice. References to the routine's own
  // variables are safe: they last as long as the wait.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: Until([&] { ... })");
  return {Wait::Kind::Condition, 0, condition};
}

Wait EndOfFrame();

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend struct RoutineTask;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// The compiler's side of a routine. An await only records what it waits for; the task does the rest.
struct Routine::promise_type {
  promise_type() = default;
  // g++ 12 deduces a reference for Self.
  template <class Self, class... Args>
  requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
  explicit promise_type(const Self& self, const Args&...) : self(self), hasSelf(true) {}

  struct Resumption : std::suspend_always {
    promise_type* promise;
    void await_resume() const {
      if (promise->failure) std::rethrow_exception(std::exchange(promise->failure, nullptr));
    }
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }
  Resumption await_transform(Wait&& next);
  Resumption await_transform(Routine&& inner);

  RoutineTask* task = nullptr;
  Handle<const Tracked> self;
  bool hasSelf = false;
  std::exception_ptr failure;
};

// Refers to a started routine. Dropping it does not stop the routine.
class RunningRoutine {
 public:
  RunningRoutine() = default;
  explicit RunningRoutine(Handle<RoutineTask> task) : task(task) {}

  bool IsRunning() const;
  // A routine that stops itself goes on until its next wait.
  void Stop();

 private:
  Handle<RoutineTask> task;
};

// Runs a routine to its end, whatever is deactivated meanwhile.
// `where` names it, should it outlive the run.
RunningRoutine StartFreeRoutine(Routine routine, std::source_location where = std::source_location::current());

// Calls `action` after a wait in game time, unless `owner` is gone by then.
RunningRoutine CallAfter(const Tracked& owner, float gameSeconds, std::function<void()> action,
                         std::source_location where = std::source_location::current());

// The scheduler, for the runtime and for Component.
namespace Routines {

// The routine ends when `object` is deactivated. Nothing starts on an inactive object.
RunningRoutine StartBound(Routine routine, const SceneObject& object, const Tracked& starter);
void StopStartedBy(const Tracked& starter);

void ResumeAfterUpdate();
void ResumeAtEndOfFrame();

// Frees the routines that have ended or lost their object.
void Sweep();
void StopAll();
int Count();
// The routines that are still going, each named by the class that started it or runs it, else "free routine".
std::vector<std::string> Going();

}  // namespace Routines
}  // namespace Engine

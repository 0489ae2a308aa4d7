/*
 * Keeps started routines as tasks in a per-run list and runs each one up to its next wait. A
 * co_await only writes into the task: a Wait fills the wait fields, an inner routine goes onto the
 * stack, and the loop in Resume then decides what runs next. The two passes, after the update and
 * at the end of the frame, pick the tasks that are due. Stopping only sets a flag, and Sweep frees
 * the dead tasks between passes.
 */
#include "engine/time/routine.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace Engine {

// One started routine, with the routines that it is awaiting stacked on top of it.
struct RoutineTask : Tracked {
  explicit RoutineTask(Routine routine) { Push(std::move(routine)); }
  // Frees from the top, so that an inner routine goes before the one awaiting it, whose variables
  // it may refer to.
  ~RoutineTask() override {
    while (!stack.empty()) stack.pop_back();
  }

  void Push(Routine routine) {
    // await_transform reaches the task through this pointer, so it must be set before the frame
    // first runs.
    routine.frame.promise().task = this;
    stack.push_back(std::move(routine));
  }

  // The stack lives or dies as a whole: if the object of one awaited routine is gone, the routines
  // below it are not resumed either.
  bool IsAlive() const {
    if (stopped || stack.empty()) return false;
    if (activation && (!object || object->Activation() != activation)) return false;
    if (hasOwner && !owner) return false;
    return std::all_of(stack.begin(), stack.end(), [](const Routine& routine) {
      return !routine.frame.promise().hasSelf || routine.frame.promise().self;
    });
  }

  // Runs up to the next wait. An exception passes to the awaiting routine, and from the outermost to the log.
  void Resume() {
    waiting = false;
    while (!waiting && IsAlive()) {
      // A copy of the handle, since an await inside resume() may push onto the stack and move its
      // elements.
      const Routine::Frame frame = stack.back().frame;
      frame.resume();
      // Not done means that the frame has either begun a wait, which ends the loop, or pushed an
      // inner routine, which the next turn runs.
      if (!frame.done()) continue;
      const std::exception_ptr failure = frame.promise().failure;
      if (failure && stack.size() == 1) {
        const Tracked* self = frame.promise().self.Get();
        Log::Contain(self ? "A routine of " + self->TypeName() : "A routine", [&] { std::rethrow_exception(failure); });
      }
      stack.pop_back();
      // The awaiting routine rethrows this when it is resumed. It was copied out of the inner
      // frame above, because pop_back destroys that frame; null means that all went well.
      if (!stack.empty()) stack.back().frame.promise().failure = failure;
    }
  }

  std::string Name() const {
    const Tracked* self = stack.front().frame.promise().self.Get();
    const Tracked* by = starter.Get();
    if (self) return self->TypeName();
    if (by) return by->TypeName();
    const std::string_view file = where.file_name();
    const size_t src = file.rfind("src/");
    // Keeps what follows the last "src/": "/home/src/game/door.cpp" becomes "game/door.cpp".
    return fmt::format("free routine of {}:{}", src == std::string_view::npos ? file : file.substr(src + 4),
                       where.line());
  }

  bool IsDueAfterUpdate() {
    // Frame lengths are rounded, and their sum must not fall a hair short of the deadline.
    constexpr double kSlack = 1e-6;
    // Without this, a wait of length 0, such as NextFrame, would be due in the frame that began
    // it.
    if (waitFrame == Time::Frame()) return false;
    switch (wait.kind) {
      case Wait::Kind::GameTime:
        return Time::Now() + kSlack >= wait.deadline;
      case Wait::Kind::RealTime:
        return Time::Real() + kSlack >= wait.deadline;
      case Wait::Kind::Condition: {
        bool holds = false;
        // IsAlive comes first, because the condition may use an object that is gone by now. A
        // condition that throws stops the routine instead of being asked again.
        if (IsAlive() && !Log::Contain("A routine's condition", [&] { holds = wait.condition(); })) stopped = true;
        return holds;
      }
      default:
        return false;
    }
  }

  std::vector<Routine> stack;
  Wait wait;
  int64_t waitFrame = 0;
  bool waiting = false;
  bool stopped = false;
  Handle<const Tracked> starter;
  Handle<const SceneObject> object;
  uint32_t activation = 0;  // 0 for a free routine.
  std::source_location where;
  // A delayed call ends with its owner.
  Handle<const Tracked> owner;
  // Tells a task that never had an owner from one whose owner is gone; the handle is empty in both
  // cases.
  bool hasOwner = false;
};

namespace {

using Tasks = std::vector<std::unique_ptr<RoutineTask>>;

RoutineTask& AddTask(Routine routine) {
  // Each task has its own allocation, so the pointers in promises and the references held by a
  // pass survive when the list grows.
  return *PerRun<Tasks>().emplace_back(std::make_unique<RoutineTask>(std::move(routine)));
}

// Routines started during the pass wait for the next one.
template <class IsDue>
void ResumeWhere(IsDue isDue) {
  Tasks& tasks = PerRun<Tasks>();
  // Goes by index up to the old count, as a resumed routine may add tasks and move the list's
  // storage.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    RoutineTask& task = *tasks[i];
    if (task.waiting && isDue(task)) task.Resume();
  }
}

RunningRoutine StartFree(Routine routine, std::source_location where, const Tracked* owner) {
  RoutineTask& task = AddTask(std::move(routine));
  task.where = where;
  if (owner) {
    task.owner = owner;
    task.hasOwner = true;
  }
  // Runs at once up to the first wait, so the fields that IsAlive and Name read are filled in
  // before it.
  task.Resume();
  return RunningRoutine(task);
}

// `action` is taken by value, so it lives in the coroutine's frame until the wait is over.
Routine Delayed(float gameSeconds, std::function<void()> action) {
  co_await Seconds(gameSeconds);
  action();
}

}  // namespace

Wait Seconds(float gameSeconds) { return {Wait::Kind::GameTime, Time::Now() + gameSeconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, Time::Real() + seconds}; }
Wait NextFrame() { return RealSeconds(0); }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// Runs inside the routine's co_await. Suspending returns control to Resume, which sees `waiting`
// and leaves its loop.
Routine::promise_type::Resumption Routine::promise_type::await_transform(Wait&& next) {
  task->wait = std::move(next);
  task->waitFrame = Time::Frame();
  task->waiting = true;
  return {{}, this};
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(Routine&& inner) {
  task->Push(std::move(inner));
  return {{}, this};
}

bool RunningRoutine::IsRunning() const { return task && task->IsAlive(); }

void RunningRoutine::Stop() {
  // Only a flag: the routine may be stopping itself, and its frame must not be destroyed while it
  // runs.
  if (task) task->stopped = true;
}

RunningRoutine StartFreeRoutine(Routine routine, std::source_location where) {
  return StartFree(std::move(routine), where, nullptr);
}

RunningRoutine CallAfter(const Tracked& owner, float gameSeconds, std::function<void()> action,
                         std::source_location where) {
  return StartFree(Delayed(gameSeconds, Bound<>(owner, std::move(action))), where, &owner);
}

namespace Routines {

RunningRoutine StartBound(Routine routine, const SceneObject& object, const Tracked& starter) {
  // The routine is then dropped without having run, and the result reports that it is not running.
  if (!object.IsActiveInScene()) return {};
  RoutineTask& task = AddTask(std::move(routine));
  task.starter = starter;
  task.object = object;
  task.activation = object.Activation();
  task.Resume();
  return RunningRoutine(task);
}

void StopStartedBy(const Tracked& starter) {
  for (const auto& task : PerRun<Tasks>()) task->stopped |= task->starter == &starter;
}

void ResumeAfterUpdate() {
  ResumeWhere([](RoutineTask& task) { return task.IsDueAfterUpdate(); });
}

void ResumeAtEndOfFrame() {
  ResumeWhere([](RoutineTask& task) { return task.wait.kind == Wait::Kind::EndOfFrame; });
}

void Sweep() {
  // Must not run during a pass, which counts on its indices and on the task that it is resuming.
  std::erase_if(PerRun<Tasks>(), [](const auto& task) { return !task->IsAlive(); });
}

void StopAll() { PerRun<Tasks>().clear(); }

int Count() { return static_cast<int>(PerRun<Tasks>().size()); }

std::vector<std::string> Going() {
  std::vector<std::string> names;
  for (const auto& task : PerRun<Tasks>()) {
    // A task that has ended may have an empty stack, from which Name could not read.
    if (!task->IsAlive()) continue;
    names.push_back(task->Name());
  }
  return names;
}

}  // namespace Routines
}  // namespace Engine

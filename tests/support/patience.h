// How a test waits for another thread, a process or a service: on the event itself, bounded in real time, never for a
// number of frames that a busy machine may run before the other side has had its turn.
#pragma once

#include <chrono>
#include <functional>

namespace Engine {

using RealTime = std::chrono::duration<double>;

// The real time a test gives another thread, a process or a service. A quiet machine needs milliseconds and a very
// busy one perhaps a hundred times as long; a test whose event comes sooner waits no longer for it.
inline constexpr RealTime kPatience{90};

// Runs `frame`, which moves the game's clock by `frameSeconds`, until `isDone` or until `bound` has passed in real
// time, and says whether it came true. Meanwhile the game's clock is held back to the real one, so that a deadline the
// game keeps on its own clock (a request's time-out, the start's wait for a login) falls no sooner than for a player.
bool RunUntilInRealTime(const std::function<void()>& frame, double frameSeconds, const std::function<bool()>& isDone,
                        RealTime bound = kPatience);

// Runs frames for `length` of real time, and at least as much game time: how a test shows that something does not
// happen within a time.
void RunForRealTime(const std::function<void()>& frame, double frameSeconds, RealTime length);

}  // namespace Engine

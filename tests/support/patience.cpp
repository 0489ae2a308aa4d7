/*
 * Steps a frame callback while holding the game time it has played level with the steady clock.
 * One loop ends on a condition, the other on a length of time.
 */
#include "support/patience.h"

#include <thread>

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

// One frame, once the real clock has caught up with the game's.
void PacedFrame(const std::function<void()>& frame, RealTime frameLength, Clock::time_point start, RealTime& played) {
  // After slow frames this moment is already past, so the next ones run without sleeping until the
  // game has caught up.
  std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(played));
  frame();
  played += frameLength;
}

}  // namespace

bool RunUntilInRealTime(const std::function<void()>& frame, double frameSeconds, const std::function<bool()>& isDone,
                        RealTime bound) {
  const Clock::time_point start = Clock::now();
  RealTime played{0};
  while (!isDone()) {
    // A condition that already holds wins over the bound, and no frame runs.
    if (Clock::now() - start > bound) return false;
    PacedFrame(frame, RealTime(frameSeconds), start, played);
  }
  return true;
}

// Both clocks must reach the length: if frames of 0.1 s take 0.2 s each, one real second has
// played only 0.5 s, so five more frames run.
void RunForRealTime(const std::function<void()>& frame, double frameSeconds, RealTime length) {
  const Clock::time_point start = Clock::now();
  RealTime played{0};
  while (played < length || Clock::now() - start < length) PacedFrame(frame, RealTime(frameSeconds), start, played);
}

}  // namespace Engine

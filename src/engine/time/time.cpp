/*
 * Advances one shared clock by the real length of each frame. BeginFrame sets the deltas and adds
 * the scaled time to a debt, which TakeFixedStep pays off in steps of kFixedDelta.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

// After a stall the game slows down instead of leaping ahead.
constexpr double kLongestFrame = 1.0 / 3;

struct Clock {
  double now = 0;
  double real = 0;
  double owedToFixedSteps = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int64_t frame = 0;
  bool inFixedStep = false;
};
Clock frameClock;

}  // namespace

float Delta() { return frameClock.inFixedStep ? kFixedDelta : frameClock.delta; }
float UnscaledDelta() { return frameClock.unscaledDelta; }
double Now() { return frameClock.now; }
double Real() { return frameClock.real; }
int64_t Frame() { return frameClock.frame; }
float Scale() { return frameClock.scale; }
void SetScale(float scale) { frameClock.scale = std::max(scale, 0.0f); }

void BeginFrame(double realSeconds) {
  // Real() still gets the full length. A frame of 2 s at scale 0.5 adds 2 to `real` but 1/6 to
  // `now`.
  const double played = std::min(realSeconds, kLongestFrame);
  const double scaled = played * frameClock.scale;
  ++frameClock.frame;
  frameClock.real += realSeconds;
  frameClock.now += scaled;
  frameClock.owedToFixedSteps += scaled;
  frameClock.unscaledDelta = static_cast<float>(played);
  frameClock.delta = static_cast<float>(scaled);
}

bool TakeFixedStep() {
  // A debt of 0.05 gives two steps and carries 0.01 over. The call that returns false also
  // switches Delta() back to the frame's length, so call until then.
  frameClock.inFixedStep = frameClock.owedToFixedSteps >= kFixedDelta;
  if (frameClock.inFixedStep) frameClock.owedToFixedSteps -= kFixedDelta;
  return frameClock.inFixedStep;
}

void Reset() { frameClock = {}; }

}  // namespace Engine::Time

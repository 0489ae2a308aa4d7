/*
 * Starts, steps and ends a run of the engine. The constructor registers itself in `current`, which
 * Get reads, and then resets the clocks and the random seed. Step takes in outside events first,
 * then runs fixed steps, updates, routines and tweens, late updates, and last the destruction of
 * doomed objects, scene loading and saving. The destructor empties the world before it closes the
 * services, and reports what is still alive.
 */
#include "engine/runtime.h"

#include <random>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/bridge/bridge.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/leftovers.h"
#include "engine/net/web_request.h"
#include "engine/physics/trigger.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/input.h"

namespace Engine {
namespace {

constexpr int kFrameMilliseconds = 16;

Runtime* current = nullptr;
uint64_t birthsAtStart = 0;

uint64_t FreshSeed() {
  std::random_device device;
  // The device yields 32 bits a call, so two draws fill the seed.
  return uint64_t{device()} << 32 | device();
}

}  // namespace

Runtime::Runtime(RuntimeOptions runOptions) : options(std::move(runOptions)) {
  // Thrown before `current` is set; as no destructor runs for a failed constructor, the run
  // already going stays registered.
  if (current) throw std::logic_error("the engine is running already");
  if (!options.DataDir.empty()) Preferences::Open(options.DataDir);
  current = this;
  birthsAtStart = Tracked::Births();
  Time::Reset();
  WallClock::Pin(options.UnixTime);
  SeedRandom(options.Seed ? *options.Seed : FreshSeed());
  Log::SetConsoleEnabled(true);
}

Runtime::~Runtime() {
  // Objects go while the preferences are open and `current` is set, so their last calls can still
  // use both.
  World::Get().DestroyEverything();
  Leftovers leftovers;
  CountWhatIsGoing(leftovers);
  Routines::StopAll();
  Preferences::Close();
  EndRun();
  CountWhatLivesOn(leftovers, birthsAtStart);
  if (!leftovers.IsEmpty()) Log::Warning("The run left alive {}", leftovers.Describe());
  SetLastRunLeftovers(std::move(leftovers));
  current = nullptr;
}

Runtime& Runtime::Get() {
  if (!current) throw std::logic_error("the engine is not running");
  return *current;
}

void Runtime::Step(double seconds) {
  WallClock::Advance(seconds);
  if (paused) {
    Preferences::Commit(seconds);  // A failed save is retried even now.
    return;
  }
  Time::BeginFrame(seconds);
  World& world = World::Get();

  // What has come from outside: input, web replies, answers of the host.
  Bridge::Poll();
  // A pinned clock may be stepped faster than any server can answer, so it waits for the network.
  WebRequest::Poll(options.UnixTime ? kFrameMilliseconds : 0);
  Input::Dispatch();
  AudioDevice::Get().Poll();

  // A frame may hold no fixed step or several, depending on the time gathered.
  while (Time::TakeFixedStep()) {
    world.FixedStep();
    Trigger::Step();
  }

  world.Update();
  Routines::ResumeAfterUpdate();
  Tweens::Advance();

  world.LateUpdate();
  Routines::ResumeAtEndOfFrame();

  // Doomed objects last until here, after all of the frame's updates and routines, so references
  // taken during those stay good.
  world.DestroyDoomed();
  Scenes::AdvanceLoading();
  Routines::Sweep();
  Preferences::Commit(seconds);
}

void Runtime::SetPaused(bool isPaused) {
  if (std::exchange(paused, isPaused) == isPaused) return;
  AudioDevice::Get().SetPaused(paused);
  World::Get().NotifyPause(paused);
  Preferences::Commit();
}

void Runtime::SetScreen(Vec2 size, std::optional<Rect> safe) {
  options.ScreenSize = size;
  safeArea = safe;
}

}  // namespace Engine

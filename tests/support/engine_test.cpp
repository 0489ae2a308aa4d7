/*
 * Runs one engine for each test on fixed options and collects what it logs. The listener is set
 * before the runtime starts and removed after it ends, so errors from start and shutdown count
 * too. A restart reuses the options and the data folder and changes only the start time.
 */
#include "support/engine_test.h"

#include <cmath>

#include "drive/pinned_machine.h"
#include "engine/assets/template.h"
#include "engine/time/wall_clock.h"

namespace Engine {

namespace fs = std::filesystem;

fs::path TestContentDir() {
  // Starts from the executable, not the working directory: /b/tests/bin/run leads to /b/content.
  return fs::weakly_canonical(fs::read_symlink("/proc/self/exe").parent_path() / "../../content");
}

EngineTest::EngineTest()
    : options{.ContentDir = TestContentDir(),
              .DataDir = dataDir.Path(),
              .Seed = 1,
              .UnixTime = WallClock::FromLocal({2027, 1, 4, 12}),
              .DeviceId = Drive::kPinnedDeviceId} {
  previousListener = Log::SetListener([this](Log::Level level, std::string_view line) {
    logLines.emplace_back(line);
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  runtime.emplace(options);
}

EngineTest::~EngineTest() {
  runtime.reset();
  // The listener captures `this`, so it must not outlive the fixture.
  Log::SetListener(previousListener);
  EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged.";
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Runtime::Get().Step(kFrame);
}

// Rounds to the nearest frame, because truncating a quotient such as 5.9999 would lose one.
void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::RunUntilHeard(const std::function<bool()>& isDone, RealTime bound) {
  return RunUntilInRealTime([this] { StepFrame(); }, kFrame, isDone, bound);
}

void EngineTest::RunRealSeconds(double seconds) {
  RunForRealTime([this] { StepFrame(); }, kFrame, RealTime(seconds));
}

void EngineTest::RestartEngine(int64_t secondsAway) {
  // Takes the time before the old run ends, so the new one continues from the moment that run had
  // reached.
  options.UnixTime = WallClock::UnixSeconds() + secondsAway;
  runtime.reset();
  runtime.emplace(options);
}

SceneObject& EngineTest::Build(const std::string& xml, SceneObject* parent) {
  return Template::Decode({"Test", xml})->Instantiate(parent);
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors, {}); }

}  // namespace Engine

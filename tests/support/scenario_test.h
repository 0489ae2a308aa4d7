// The fixture for tests that play the whole game with driver lines. A logged error fails the test unless it is taken.
//
//   Play("set Coin 500\nwait 3\ntap Bottom/Task");
//   EXPECT_TRUE(IsShown("TaskDialog"));
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "support/engine_test.h"

namespace Drive {

// The texts shown on and below an object, between spaces.
std::string TextOf(Engine::SceneObject& object);

class ScenarioTest : public Engine::EngineTest {
 protected:
  ScenarioTest();

  // Runs the lines and returns what they print. One that fails throws, naming the line.
  std::string Play(std::string_view script);

  // Plays `script` until `isDone`, at most `mostTimes` times. The result says whether it came true, so that a fault
  // that keeps it false fails the test instead of hanging it.
  bool PlayUntil(const std::function<bool()>& isDone, std::string_view script, int mostTimes);

  // For a tip or a screen that shows once a service has answered.
  bool AwaitShown(std::string_view path) {
    return RunUntilHeard([this, path] { return IsShown(path); });
  }

  // Waits for a tip, which may be a service's answer, and then for it to go again on the game's clock. Empty when
  // none came.
  std::string NextTip();

  // Begins again with `options` on the same data. The game starts with the next line that needs it.
  void Reopen();

  // `path` is the tail of a path, as for `tap`.
  bool IsShown(std::string_view path) const;
  // The texts on and below the last such object. Throws when there is none.
  std::string TextAt(std::string_view path) const;

  std::optional<Driver> driver;

  // The driver's frames, so that `RunUntilHeard` and `RunRealSeconds` draw and pace the game as it plays.
  void StepFrame() override { driver->RunFrames(1); }
  static_assert(1.0 / Driver::kFramesPerSecond == kFrame, "the driver's frames are as long as the fixture's");

 private:
  using EngineTest::RestartEngine;
  using EngineTest::runtime;

  std::string output;
};

}  // namespace Drive

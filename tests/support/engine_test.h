// The base fixture: a running engine with the shipped content, an empty data folder, a fixed seed and a pinned clock.
// A test fails if it logs an error that it does not take.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/temp_dir.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "support/patience.h"

namespace Engine {

class SceneObject;

using Drive::TempDir;

// The baked content of this build.
std::filesystem::path TestContentDir();

class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // The one way a test waits on real time, whatever runs its frames. For what another thread, a process or a service
  // does: frames until `isDone`, bounded in real time, with the game's clock held back to the real one. The result
  // says whether it came true.
  bool RunUntilHeard(const std::function<bool()>& isDone, RealTime bound = kPatience);
  // Frames for that long in real time, and at least as long in game time: for what must not happen within a time.
  void RunRealSeconds(double seconds);
  // One frame of `kFrame` seconds, as the fixture plays them; the waits above go through it.
  virtual void StepFrame() { RunFrames(); }

  // Ends the run and begins another with `options`, on the same data folder, `secondsAway` later.
  void RestartEngine(int64_t secondsAway = 0);

  // Instantiates a template written in the test.
  SceneObject& Build(const std::string& xml, SceneObject* parent = nullptr);

  // The errors logged since the last call.
  std::vector<std::string> TakeErrors();

  TempDir dataDir;
  RuntimeOptions options;
  std::optional<Runtime> runtime;
  std::vector<std::string> logLines;

 private:
  std::vector<std::string> errors;
  Log::Listener previousListener;
};

}  // namespace Engine

// One run of the engine: it sets the clocks and the seed, steps the frames, and takes everything down at its end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct RuntimeOptions {
  std::filesystem::path ContentDir;
  std::filesystem::path DataDir;
  // Without these two the run has a seed of its own and the system's clock.
  std::optional<uint64_t> Seed;
  std::optional<int64_t> UnixTime;
  Vec2 ScreenSize{540, 960};
  // The device's identifier. Empty means the one that the engine makes from the machine's own.
  std::string DeviceId;
  // A POSIX locale name, such as "zh_TW".
  std::string DeviceLocale = "en_US";
  // The language that the player asked for on the command line, if any.
  std::string Language;
  // The root of the web services; empty means offline.
  std::string ServicesUrl;
  bool Television = false;
  // Opens the developers' board over the main one.
  bool DevBoard = false;
  // The font files, in the order of the font's faces, in place of the content folder's; empty for those.
  std::vector<std::filesystem::path> FaceFiles;
};

// There is one at a time.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Get();
  const RuntimeOptions& Options() const { return options; }

  // Runs one frame of that real length, without drawing it. While paused only the wall clock moves.
  void Step(double seconds);

  // Tells the components, and saves what they write in answer.
  void SetPaused(bool isPaused);
  bool IsPaused() const { return paused; }

  // Asks the run to end. The guard, when there is one, may hold the first request back to ask the player; a second
  // request while it does ends the run.
  void RequestQuit() {
    quitRequested = quitHeld || !quitGuard || !quitGuard();
    quitHeld = !quitRequested;
  }
  // Ends the run, whatever the guard would say.
  void Quit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }
  // Returns true when it holds the quit back.
  void SetQuitGuard(std::function<bool()> guard) { quitGuard = std::move(guard); }

  // In pixels, with the origin at the bottom left. The safe area is the whole screen unless given.
  Vec2 ScreenSize() const { return options.ScreenSize; }
  Rect SafeArea() const { return safeArea.value_or(Rect{Vec2{0}, ScreenSize()}); }
  void SetScreen(Vec2 size, std::optional<Rect> safe = std::nullopt);

 private:
  RuntimeOptions options;
  std::optional<Rect> safeArea;
  bool paused = false;
  bool quitRequested = false;
  bool quitHeld = false;
  std::function<bool()> quitGuard;
};

}  // namespace Engine

// Plays the game without a window, one script line at a time, on a stepped clock. docs/driver.md lists the lines.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/application.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"

namespace Engine {
class Window;
}

namespace Drive {

class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  // Opens the save. `print` gets each line of output.
  Driver(Engine::RuntimeOptions options, std::function<void(std::string_view)> print);
  ~Driver();

  // Throws when the line fails.
  void Run(std::string_view line);

  // Starts the game unless it is running.
  void Start();
  // Starts it as for a player who has seen every guide, and waits for the loading screen to go.
  void StartPastTutorial();
  void RunFrames(int count);
  // Runs frames until `isDone`, for at most that many seconds. The result says whether it came true.
  bool RunUntil(const std::function<bool()>& isDone, float seconds);

 private:
  using Argument = std::string_view;

  void Set(Argument keyAndValue);
  void Get(Argument key);
  void Wait(Argument seconds);
  void Skip(Argument seconds);
  void Tap(Argument path);
  void TapAt(Argument point);
  void Drag(Argument points);
  void Type(Argument text);
  void Back(Argument);
  void Guide(Argument);
  void Open(Argument path);
  void Tree(Argument);
  void Shot(Argument file);
  void Monkey(Argument count);
  void Restart(Argument);
  void Stats(Argument);
  void Digest(Argument);

  void AwaitStartUp();
  // A game that leaves anything alive behind it logs an error that names what.
  void EndGame();
  void Press(Engine::Vec2 pixel);
  // Text is laid out only when drawn, so this is what finds a text that doesn't fit or a glyph that is missing.
  void Draw();

  Engine::RuntimeOptions options;
  std::function<void(std::string_view)> print;
  Engine::RandomGenerator monkeyRandom;
  std::unique_ptr<Engine::Window> window;  // Opened for the first picture.
  Engine::DrawList drawList;
  std::optional<App::Application> game;
  bool isStarted = false;
};

}  // namespace Drive

// One run of the whole game. The window, the driver and the tests all start it this way.
#pragma once

#include <filesystem>

#include "engine/runtime.h"

namespace App {

// The baked content, beside the build's programs or under an installation's share/. Throws StartFailure when it is
// in neither.
std::filesystem::path FindContentDir();

// $XDG_DATA_HOME/emberline, or the same under ~/.local/share. Throws StartFailure when there is no home.
std::filesystem::path DefaultDataDir();

// The locale that the environment asks messages to be in.
std::string DeviceLocale();

class Application {
 public:
  // Starts the engine and opens the save, and throws when it cannot. Nothing of the game runs yet.
  explicit Application(Engine::RuntimeOptions options);

  // Wires the layers together. The start scene appears at the end of the next frame.
  void Start();

  Engine::Runtime& Runtime() { return runtime; }

 private:
  Engine::Runtime runtime;
};

}  // namespace App

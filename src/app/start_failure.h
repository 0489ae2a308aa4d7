// What a player sees when the game cannot start: the fault, named as it is, in the game's own window, in the player's
// language, with a button that ends the game.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/runtime.h"
#include "engine/storage/files.h"

namespace Engine {
class Window;
}

namespace App {

// A folder that the game needs and that isn't there.
enum class MissingFolder { None, Home, Content };

// Why the game cannot start. `Place` and `Other` are the paths its message names: the folder or file at fault, and
// where a dangling link leads or a second place that was looked in.
struct StartFailure : std::runtime_error {
  StartFailure(MissingFolder missing, const std::string& text, std::filesystem::path place = {},
               std::filesystem::path other = {});
  StartFailure(const Engine::StorageError& error, const std::filesystem::path& folder);

  MissingFolder Missing = MissingFolder::None;
  Engine::StorageFault Fault = Engine::StorageFault::Other;
  std::filesystem::path Place;
  std::filesystem::path Other;
};

struct StartMessage {
  std::string Title;
  std::string Text;
  std::string Button;
};

// The start has no save to read the chosen language from, so it goes by the command line, then by the system.
std::string StartLanguage(const Engine::RuntimeOptions& options);

// In the player's language, from the content folder's texts or, where it is missing, from the program's own.
StartMessage DescribeStartFailure(const Engine::RuntimeOptions& options, const StartFailure& failure);

// Shows the message in the window until the player closes it or the game is asked to end, and logs it. Returns the
// program's exit status, which is never success.
int ShowStartFailure(Engine::RuntimeOptions options, const StartMessage& message, Engine::Window& window);

// Where no window can open: the message on standard error alone.
int TellStartFailure(const StartMessage& message);

}  // namespace App

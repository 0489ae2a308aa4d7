// What a player who starts the game from a menu sees when it cannot start on its data folder.
#pragma once

#include <functional>
#include <string>

#include "engine/runtime.h"
#include "engine/sdl/window.h"
#include "engine/storage/files.h"

namespace App {

// Names the folder, the fault and what to do about it in a window, in the player's language, and logs the same.
// Returns the program's exit status.
using ErrorWindow = std::function<void(const std::string& title, const std::string& text)>;
int TellOfUnusableFolder(const Engine::RuntimeOptions& options, const Engine::StorageError& error,
                         const ErrorWindow& show = Engine::ShowErrorWindow);

}  // namespace App

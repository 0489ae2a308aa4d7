/*
 * Runs the game from the command line to the exit status. Folders are found first, then the window
 * opens, then the engine starts on the window's real size. A StartFailure met on the way is kept,
 * not reported at once, so that it can be shown in the window, or on standard error if there is
 * none.
 */
#include <malloc.h>

#include <cstdlib>
#include <optional>

#include "app/application.h"
#include "app/command_line.h"
#include "app/start_failure.h"
#include "engine/sdl/main_loop.h"
#include "engine/sdl/window.h"

int main(int argc, char** argv) {
  using Engine::Window;

  // Pictures are large and come and go. Left to itself, the allocator starts keeping such blocks once the first is
  // freed, and the memory of pages no longer shown stays with the process.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);

  Engine::RuntimeOptions options{.DeviceLocale = App::DeviceLocale()};
  App::CommandLine commandLine("emberline", "Emberline, an idle hero battler.", options);
  return commandLine.Run(argc, argv, EXIT_FAILURE, [&] {
    std::optional<App::StartFailure> failure;
    try {
      options.ContentDir = App::FindContentDir();
      // A folder from --data-dir wins, and then a missing home is no fault. When the content is
      // missing this line is not reached, and the empty ContentDir marks that case further down.
      if (options.DataDir.empty()) options.DataDir = App::DefaultDataDir();
    } catch (const App::StartFailure& missing) {
      failure = missing;
    }

    std::optional<Window> window;
    try {
      window.emplace("Emberline", options.ScreenSize,
                     commandLine.Has("--size") ? Window::Kind::Exact : Window::Kind::Fitted);
    } catch (const std::exception&) {
      // With an earlier failure in hand, that is what the player is told. Otherwise the window's
      // own error goes on to Run, which prints it.
      if (failure) return App::TellStartFailure(App::DescribeStartFailure(options, *failure));
      throw;
    }
    if (!options.ContentDir.empty()) window->SetIcon(options.ContentDir / "icon.png");
    options.ScreenSize = window->PixelSize();

    // Declared after the window, so the game is destroyed before it.
    std::optional<App::Application> game;
    if (!failure) {
      try {
        // If this throws, `game` stays empty, which leaves ShowStartFailure free to build a
        // runtime of its own.
        game.emplace(options);
      } catch (const Engine::StorageError& error) {
        failure.emplace(error, options.DataDir);
      }
    }
    if (failure) return App::ShowStartFailure(options, App::DescribeStartFailure(options, *failure), *window);
    game->Start();
    Engine::RunMainLoop(game->Runtime(), *window);
    return EXIT_SUCCESS;
  });
}

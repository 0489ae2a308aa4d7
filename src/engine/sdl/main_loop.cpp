#include "engine/sdl/main_loop.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

#include "engine/net/url_opener.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/runtime.h"
#include "engine/sdl/speakers.h"
#include "engine/sdl/window.h"
#include "engine/sdl/window_input.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
constexpr int kIdleWaitMs = 500;

// SDL hands a page to xdg-open without waiting to hear whether it started, so a desktop without it would seem to open
// every page and show none.
bool CanOpenPages() {
#ifdef __linux__
  const char* path = std::getenv("PATH");
  for (std::string_view rest = path ? path : ""; !rest.empty();) {
    const std::string_view folder = rest.substr(0, rest.find(':'));
    rest.remove_prefix(std::min(rest.size(), folder.size() + 1));
    std::error_code error;
    const auto program = std::filesystem::path(folder) / "xdg-open";
    if (!folder.empty() && std::filesystem::is_regular_file(program, error) && access(program.c_str(), X_OK) == 0) {
      return true;
    }
  }
  return false;
#else
  return true;
#endif
}

bool IsOutOfSight(const Window& window) {
  return SDL_GetWindowFlags(window.Native()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

}  // namespace

void RunMainLoop(Runtime& runtime, Window& window) {
  SetUrlOpener([canOpen = CanOpenPages()](const std::string& url) { return canOpen && SDL_OpenURL(url.c_str()) == 0; });
  AudioDevice::Install(OpenSpeakers());
  WindowInput input(window);
  DrawList list;
  Clock::time_point lastStep = Clock::now();
  Clock::time_point due = lastStep;

  while (!runtime.IsQuitRequested()) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) runtime.RequestQuit();
      input.Handle(event);
    }
    runtime.SetPaused(IsOutOfSight(window));
    const Clock::time_point now = Clock::now();
    if (runtime.IsPaused()) {
      SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
      lastStep = Clock::now();
      continue;
    }

    runtime.SetScreen(window.PixelSize());
    runtime.Step(std::chrono::duration<double>(now - std::exchange(lastStep, now)).count());
    input.FollowTextEntry();
    DrawScene(list);
    window.Present(list);

    // Vsync may be off, or faster than we want. A late frame is not made up for.
    due = std::max(due + kFrame, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace Engine

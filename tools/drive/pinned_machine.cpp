#include "drive/pinned_machine.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace Drive {
namespace {

// Where a machine keeps its settings in the environment: each variable that begins so goes.
constexpr std::string_view kMachinePrefixes[] = {"LC_", "XDG_", "SDL_"};
constexpr const char* kMachineVariables[] = {"LANGUAGE", "TZ", "TZDIR", "DISPLAY", "WAYLAND_DISPLAY"};

std::vector<std::string> VariablesToRemove() {
  std::vector<std::string> names(std::begin(kMachineVariables), std::end(kMachineVariables));
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    const std::string_view name = text.substr(0, text.find('='));
    for (const std::string_view prefix : kMachinePrefixes) {
      if (name.starts_with(prefix)) names.emplace_back(name);
    }
  }
  return names;
}

}  // namespace

void PinTheMachine() {
  for (const std::string& name : VariablesToRemove()) unsetenv(name.c_str());
  // A zone written out needs no time zone files, so it holds on a machine without them.
  setenv("TZ", "UTC0", 1);
  setenv("LANG", "C.UTF-8", 1);
  // No save of a test or a script may land in the player's own folder.
  setenv("HOME", "/nonexistent", 1);
  tzset();
  std::setlocale(LC_ALL, "C");
}

}  // namespace Drive

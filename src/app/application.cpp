/*
 * Finds the content folder, the save folder and the locale from the program's place and the
 * environment, and starts the game on them. The lookups are free functions because the program
 * calls them while it is still filling the options that an Application is built from. Start wires
 * the layers before it asks for the first scene.
 */
#include "app/application.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "app/start_failure.h"
#include "app/wiring.h"
#include "engine/scene/scenes.h"

namespace App {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInstalledContentDir = "../share/emberline";

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

fs::path FindContentDir() {
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = (programs / kInstalledContentDir).lexically_normal();
  const fs::path built = (programs / EMBERLINE_CONTENT_DIR).lexically_normal();
  // The installed folder wins when both exist. The error-code form of is_directory makes a folder
  // that cannot be read count as absent instead of throwing.
  for (const fs::path& folder : {installed, built}) {
    if (std::error_code unreadable; fs::is_directory(folder / "resources", unreadable)) return folder;
  }
  throw StartFailure(
      MissingFolder::Content,
      fmt::format("the content folder is missing: looked in {} and {}", installed.native(), built.native()), installed,
      built);
}

fs::path DefaultDataDir() {
  // A relative or empty value is passed over, so XDG_DATA_HOME=data falls through to HOME.
  if (const fs::path data = Variable("XDG_DATA_HOME"); data.is_absolute()) return data / "emberline";
  if (const fs::path home = Variable("HOME"); home.is_absolute()) return home / ".local/share/emberline";
  throw StartFailure(MissingFolder::Home, "there is no home folder to save in: give one with --data-dir");
}

std::string DeviceLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // "zh_TW.UTF-8" gives "zh_TW" and "sr_RS@latin" gives "sr_RS"; with neither mark the value is
    // kept whole. An empty variable counts as unset.
    if (const std::string value = Variable(name); !value.empty()) return value.substr(0, value.find_first_of(".@"));
  }
  return "en_US";
}

Application::Application(Engine::RuntimeOptions options) : runtime(std::move(options)) {}

void Application::Start() {
  Wire();
  Engine::Scenes::Load("Menu");
}

}  // namespace App

/*
 * Runs a script against a Driver and turns the outcome into an exit status. The machine's settings
 * are pinned before the options get their defaults, because the default start time is a local
 * time. The first line that fails ends the script. Errors in the game's log don't stop it, but
 * they change a status of 0 to kLoggedErrors.
 */
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "drive/pinned_machine.h"
#include "drive/temp_dir.h"
#include "engine/core/log.h"
#include "engine/time/wall_clock.h"

namespace {

using namespace Engine;

constexpr int kLoggedErrors = 1;
constexpr int kFailed = 2;

// Local means UTC here, since main has pinned the time zone before any option is read.
int64_t ParseLocalTime(const std::string& text) {
  const auto time = DateTime::Parse(text);
  if (!time) throw std::invalid_argument(fmt::format("\"{}\" is not a time such as 2027-01-04T12:00:00", text));
  return WallClock::FromLocal(*time);
}

void RunScript(const RuntimeOptions& options, std::istream& script) {
  Drive::Driver driver(options, [](std::string_view line) { std::cout << line << '\n'; });
  std::string line;
  // Blank lines and comments are counted too, so the number in an error matches the line in the
  // script.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      driver.Run(line);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
    std::cout.flush();
  }
}

}  // namespace

int main(int argc, char** argv) {
  Drive::PinTheMachine();
  RuntimeOptions options{
      .Seed = 1, .UnixTime = WallClock::FromLocal({2027, 1, 4, 12}), .DeviceId = Drive::kPinnedDeviceId};
  std::string scriptName;
  bool isVerbose = false;
  App::CommandLine commandLine("emberline-drive", "Plays Emberline from a script, without a window.", options);
  commandLine.Add("--seed", "N", "The seed of the random numbers; 1 without it",
                  [&](const std::string& text) { options.Seed = App::ParseWholeNumber(text); });
  commandLine.Add("--now", "TIME", "The local time at the start; 2027-01-04T12:00:00 without it",
                  [&](const std::string& text) { options.UnixTime = ParseLocalTime(text); });
  commandLine.Add("--log", "errors|all", "What to print of the game's log", [&](const std::string& text) {
    if (text != "errors" && text != "all") throw std::invalid_argument("must be errors or all");
    isVerbose = text == "all";
  });
  commandLine.Add("script", "FILE|-", "The lines to run; see docs/driver.md",
                  [&](const std::string& text) { scriptName = text; });

  bool hasErrors = false;
  // The listener holds references to locals of main, so it is taken off again before main returns.
  Log::SetListener([&](Log::Level level, std::string_view line) {
    const bool isError = level == Log::Level::Error;
    hasErrors |= isError;
    if (isError || isVerbose) fmt::print(stderr, "{}: {}\n", isError ? "error" : "log", line);
  });

  const int status = commandLine.Run(argc, argv, kFailed, [&] {
    options.ContentDir = App::FindContentDir();
    // Never the player's own save, unless asked.
    std::optional<Drive::TempDir> scratch;
    // The scratch folder's object is declared outside this condition, so it outlasts the Driver
    // that saves there.
    if (options.DataDir.empty()) options.DataDir = scratch.emplace().Path();

    std::ifstream file;
    if (scriptName != "-") {
      // On Linux a directory can be opened as a stream and fails only when read, which would pass
      // for an empty script.
      if (!std::filesystem::is_directory(scriptName)) file.open(scriptName);
      if (!file.is_open()) throw std::runtime_error("cannot read the script " + scriptName);
    }
    RunScript(options, file.is_open() ? file : std::cin);
    // RunScript has destroyed its Driver by now, so errors about what the game left alive are
    // counted as well.
    return hasErrors ? kLoggedErrors : 0;
  });
  Log::SetListener({});
  return status;
}

/*
 * Runs one bot career from the command line and turns its course into an exit status. The options
 * are filled with defaults first, and the parser's callbacks then overwrite them before the career
 * starts. Logged errors go to stderr and don't stop the play; they only change the status at the
 * end.
 */
#include <fmt/format.h>

#include "app/application.h"
#include "app/command_line.h"
#include "bot/career.h"
#include "drive/pinned_machine.h"
#include "drive/temp_dir.h"
#include "engine/core/log.h"
#include "engine/time/wall_clock.h"

namespace {

using namespace Engine;

constexpr int kLoggedErrors = 1;
constexpr int kFailed = 2;

}  // namespace

int main(int argc, char** argv) {
  Drive::PinTheMachine();
  RuntimeOptions options{.Seed = 1,
                         .UnixTime = WallClock::FromLocal({2027, 1, 4, Bot::Career::kVisitHours.front()}),
                         .DeviceId = Drive::kPinnedDeviceId};
  int days = 150;

  App::CommandLine commandLine("emberline-bot", "Plays a new game of Emberline and prints its progress.", options);
  commandLine.Add("--seed", "N", "The seed of the random numbers; 1 without it",
                  [&](const std::string& text) { options.Seed = App::ParseWholeNumber(text); });
  commandLine.Add("--days", "N", "When to give up; after 150 days without it",
                  [&](const std::string& text) { days = static_cast<int>(App::ParseWholeNumber(text)); });

  bool hasErrors = false;
  Log::SetListener([&](Log::Level level, std::string_view line) {
    if (level != Log::Level::Error) return;
    hasErrors = true;
    fmt::print(stderr, "error: {}\n", line);
  });

  const int status = commandLine.Run(argc, argv, kFailed, [&] {
    options.ContentDir = App::FindContentDir();
    // Never the player's own save, unless asked.
    std::optional<Drive::TempDir> scratch;
    // `scratch` is declared before the career, so it is destroyed after it, and the directory
    // lasts as long as the game that writes there.
    if (options.DataDir.empty()) options.DataDir = scratch.emplace().Path();

    Bot::Career career(options);
    career.Play(days);
    career.PrintSummary();
    return hasErrors ? kLoggedErrors : 0;
  });
  // The listener refers to the local `hasErrors`, so it is removed before that goes out of scope.
  Log::SetListener({});
  return status;
}

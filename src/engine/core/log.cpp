/*
 * Routes each line to a single destination: the listener if one is set, otherwise the console on
 * stderr unless it is disabled.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Engine::Log {
namespace {

bool consoleEnabled = true;
Listener currentListener;

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    spdlog::logger logger("emberline", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%T %^%l%$: %v");
    return logger;
  }();
  return console;
}

}  // namespace

void Write(Level level, std::string_view line) {
  // Indexed by the numeric value of Level, so the order here must match that enum.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  if (currentListener) {
    currentListener(level, line);
  } else if (consoleEnabled) {
    Console().log(kLevels[static_cast<size_t>(level)], line);
  }
}

std::string Place(const std::source_location& where) { return fmt::format("{}:{}", where.file_name(), where.line()); }

void SetConsoleEnabled(bool enabled) { consoleEnabled = enabled; }

// Handing back the previous listener lets a caller put it back afterwards; an empty one returns
// output to the console.
Listener SetListener(Listener listener) { return std::exchange(currentListener, std::move(listener)); }

}  // namespace Engine::Log

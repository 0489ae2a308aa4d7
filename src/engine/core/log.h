// The game's log. Lines go to the console unless that is switched off, and always to the listener.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

namespace Engine::Log {

enum class Level { Info, Warning, Error };
using Listener = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// "file:line", the file from the top of the checkout, as the build writes every path.
std::string Place(const std::source_location& where);

// Runs `step`. An exception is logged as an error of `what`, with the place of the call, and goes no further; the
// result says whether all went well.
template <class Step>
bool Contain(std::string_view what, Step&& step, std::source_location where = std::source_location::current()) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Error("{}: {} ({})", what, error.what(), Place(where));
    return false;
  }
}

void SetConsoleEnabled(bool enabled);

// While a listener is set it takes the console's place. Returns the listener before it.
Listener SetListener(Listener listener);

}  // namespace Engine::Log

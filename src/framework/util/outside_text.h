// Text that came from a web service or the host, made safe to show in a tip or to write to the log: its control
// characters, escape sequences and invisible characters are dropped and it is cut to a length that a tip can show, with
// an ellipsis where it was cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace VorqPlugin {

// In characters. A tip is about 20 Chinese or 40 Latin characters wide, so this is at most five lines.
constexpr size_t kOutsideTextLength = 100;

// Tabs and line breaks become a space; what Engine::Utf8::Readable drops goes.
std::string OutsideText(std::string_view text);

}  // namespace VorqPlugin

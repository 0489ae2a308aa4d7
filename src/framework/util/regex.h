// Regular expressions over the characters of UTF-8 text.
#pragma once

#include <string_view>

namespace VorqPlugin {

// Whether `pattern` matches somewhere in `text`; invalid UTF-8 never does. `\uXXXX` is a character, and `$` the very
// end. Throws for a malformed pattern.
bool IsMatch(std::string_view text, std::string_view pattern);

}  // namespace VorqPlugin

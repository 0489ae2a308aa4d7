/*
 * Passes the text to the engine's UTF-8 helper with the tip's length limit.
 */
#include "framework/util/outside_text.h"

#include "engine/core/utf8.h"

namespace VorqPlugin {

std::string OutsideText(std::string_view text) { return Engine::Utf8::Readable(text, kOutsideTextLength); }

}  // namespace VorqPlugin

#include "framework/util/outside_text.h"

#include "engine/core/utf8.h"

namespace VorqPlugin {
namespace {

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7f && character < 0xa0); }
bool IsBreak(char32_t character) { return character == '\t' || character == '\n' || character == '\r'; }

}  // namespace

std::string OutsideText(std::string_view text) {
  std::string shown;
  // Only as much of the text is read as is kept, however long it is.
  for (size_t kept = 0; !text.empty();) {
    const char32_t character = Engine::Utf8::Take(text);
    if (character == Engine::Utf8::kReplacement || (IsControl(character) && !IsBreak(character))) continue;
    if (kept == kOutsideTextLength) return shown.append(kCutMark);
    Engine::Utf8::Append(shown, IsBreak(character) ? U' ' : character);
    ++kept;
  }
  return shown;
}

}  // namespace VorqPlugin

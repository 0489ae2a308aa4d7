#include "engine/core/utf8.h"

#include <utf8proc.h>

namespace Engine::Utf8 {

char32_t Take(std::string_view& text) {
  utf8proc_int32_t character = 0;
  const auto used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &character);
  text.remove_prefix(used > 0 ? used : 1);
  return used > 0 ? character : kReplacement;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += Take(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

void Append(std::string& text, char32_t character) {
  utf8proc_uint8_t bytes[4];
  const auto used = utf8proc_encode_char(utf8proc_codepoint_valid(character) ? character : kReplacement, bytes);
  text.append(bytes, bytes + used);
}

size_t Length(std::string_view text) {
  size_t length = 0;
  for (; !text.empty(); ++length) Take(text);
  return length;
}

char32_t ToLower(char32_t character) { return utf8proc_tolower(character); }

bool IsMark(char32_t character) {
  const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

namespace {

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7f && character < 0xa0); }
bool IsBreak(char32_t character) { return character == '\t' || character == '\n' || character == '\r'; }

}  // namespace

std::string Readable(std::string_view text, size_t characters) {
  std::string shown;
  for (size_t kept = 0; !text.empty();) {
    const char32_t character = Take(text);
    if (character == kReplacement || (IsControl(character) && !IsBreak(character))) continue;
    if (kept == characters) return shown.append("…");
    Append(shown, IsBreak(character) ? U' ' : character);
    ++kept;
  }
  return shown;
}

}  // namespace Engine::Utf8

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

constexpr char32_t kEscape = 0x1b, kBell = 0x07;
// The one-character forms of the introducers that follow ESC, from the second control block.
constexpr char32_t kControlSequence = 0x9b, kStringEnd = 0x9c, kCommandString = 0x9d;
constexpr char32_t kZeroWidthJoiner = 0x200d;

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7f && character < 0xa0); }
bool IsBreak(char32_t character) { return character == '\t' || character == '\n' || character == '\r'; }

// Characters that draw nothing of their own, or nothing anyone agreed on: bidi and other format controls, the byte
// order mark, zero-width spaces, private-use characters, and the line and paragraph separators.
bool IsInvisible(char32_t character) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(character))) {
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return true;
    default:
      return false;
  }
}

int BoundClass(char32_t character) {
  return utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->boundclass;
}

bool IsPictograph(char32_t character) { return BoundClass(character) == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC; }

// Drops the rest of a terminal's escape sequence whose introducer has been taken. A control sequence runs to its final
// byte; a command string (a title, a link) to its bell or string terminator, or to the end of the text.
void SkipEscape(std::string_view& text, char32_t introducer) {
  if (introducer == kEscape) {
    if (text.empty()) return;
    const auto isIntermediate = [](char c) { return c >= 0x20 && c <= 0x2f; };
    const auto isFinal = [](char c) { return c >= 0x30 && c <= 0x7e; };
    const char next = text.front();
    if (!isIntermediate(next) && !isFinal(next)) return;
    text.remove_prefix(1);
    if (next == '[') return SkipEscape(text, kControlSequence);
    if (next == ']' || next == 'P' || next == 'X' || next == '^' || next == '_')
      return SkipEscape(text, kCommandString);
    if (isFinal(next)) return;
    // Intermediate bytes, then one final byte, as in the sequences that choose a character set.
    while (!text.empty() && isIntermediate(text.front())) text.remove_prefix(1);
    if (!text.empty() && isFinal(text.front())) text.remove_prefix(1);
    return;
  }
  if (introducer == kControlSequence) {
    while (!text.empty() && text.front() >= 0x20 && text.front() <= 0x3f) text.remove_prefix(1);
    if (!text.empty() && text.front() >= 0x40 && text.front() <= 0x7e) text.remove_prefix(1);
    return;
  }
  while (!text.empty()) {
    const char32_t character = Take(text);
    if (character == kBell || character == kStringEnd) return;
    if (character == kEscape && text.starts_with('\\')) return text.remove_prefix(1);
  }
}

bool IsIntroducer(char32_t character) {
  return character == kEscape || character == kControlSequence || character == kCommandString;
}

}  // namespace

std::string Readable(std::string_view text, size_t characters) {
  std::string shown;
  bool afterPictograph = false;  // so that a joiner between two emoji stays, and with it the one emoji they make
  for (size_t kept = 0; !text.empty();) {
    const char32_t character = Take(text);
    if (IsIntroducer(character)) {
      SkipEscape(text, character);
      continue;
    }
    if (character == kZeroWidthJoiner) {
      std::string_view rest = text;
      if (!afterPictograph || rest.empty() || !IsPictograph(Take(rest))) continue;
    } else if (character == kReplacement || (IsControl(character) && !IsBreak(character)) || IsInvisible(character)) {
      continue;
    }
    if (kept == characters) return shown.append("…");
    Append(shown, IsBreak(character) ? U' ' : character);
    ++kept;
    if (IsPictograph(character)) {
      afterPictograph = true;
    } else if (character != kZeroWidthJoiner && BoundClass(character) != UTF8PROC_BOUNDCLASS_EXTEND) {
      afterPictograph = false;
    }
  }
  return shown;
}

}  // namespace Engine::Utf8

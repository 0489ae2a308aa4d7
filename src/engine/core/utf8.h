// UTF-8 text as characters. Nothing here fails on bad input: each invalid byte reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

constexpr char32_t kReplacement = 0xfffd;

// Takes the first character off `text`, which must not be empty.
char32_t Take(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
void Append(std::string& text, char32_t character);
size_t Length(std::string_view text);
char32_t ToLower(char32_t character);
// A combining mark, which is drawn on or beside the character before it.
bool IsMark(char32_t character);

// Text from outside made safe to show or log: tabs and line breaks become a space; other control characters, terminal
// escape sequences whole, format characters (but for a joiner inside an emoji), private-use characters, line and
// paragraph separators and invalid bytes go; and past `characters` it is cut with an ellipsis. Reading stops there.
std::string Readable(std::string_view text, size_t characters);

}  // namespace Engine::Utf8

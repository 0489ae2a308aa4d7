// Which way the characters of a paragraph run, by the Unicode rules for text that mixes directions.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::TextDirection {

// Whether some character of the text is written from right to left; when none is, the text needs no reordering.
bool HasRightToLeft(std::u32string_view text);

struct Paragraph {
  std::vector<std::uint8_t> Levels;  // Of each character: odd levels run from right to left.
  bool IsRightToLeft = false;        // As its first letter that has a direction runs.
};

Paragraph Levels(std::u32string_view paragraph);

// The other half of a bracket pair, as drawn in a right-to-left run; any other character is itself.
char32_t Mirrored(char32_t code);

}  // namespace Engine::TextDirection

// Where a line of text may break: Unicode's rules, with the game's own on top for Chinese punctuation, emoji and
// numbers, which stay whole with their sign, their unit and their currency.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// Whether a line may break before each character of `codes`; never before the first. `isChinese` reads quotation
// marks as Chinese sets them, opening and closing like brackets.
void FindLineBreaks(std::u32string_view codes, bool isChinese, std::vector<std::uint8_t>& breaksBefore);

// Punctuation that clings to its neighbour, and so never starts or ends a line on its own side.
bool IsClingingPunctuation(char32_t code);

}  // namespace Engine

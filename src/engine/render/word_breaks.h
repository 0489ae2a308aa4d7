// Where the words of Chinese text start. Chinese leaves no space between its words, so a dictionary finds them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// Whether each character is a Han character, the script that the dictionary reads.
bool IsHan(char32_t code);

// Sets `wordStarts[i]` for each Han character of `codes` that starts a word, and clears it for one inside a word;
// other characters are left as they are. `languageTag` is a BCP 47 tag such as "zh-Hans". `wordStarts` has a place
// for each character.
void FindChineseWords(std::u32string_view codes, std::string_view languageTag, std::vector<std::uint8_t>& wordStarts);

}  // namespace Engine

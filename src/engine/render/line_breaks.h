// Where a line of text may break: Unicode's rules, Chinese words as a dictionary finds them, and the game's own rules
// on top for Chinese punctuation, emoji and numbers, which stay whole with their sign, their unit and their currency.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// What a language says about breaking its lines.
struct TextLanguage {
  std::string_view Tag = "en";         // BCP 47, such as "zh-Hans", "zh-Hant" or "en".
  std::u32string_view CountWords;      // What a number is counted in, which never parts from it: 秒 in "30秒".
  std::u32string_view NumberPrefixes;  // Which belong to the number after them: 第 in "第3章".
  std::u32string_view Particles;       // Words of one character that lean on the word before: 的 in "勇敢的".
  std::u32string_view Words;           // The game's own words that a dictionary may not know, between spaces.
  std::u32string_view LeadingWords;    // Words that lean on the word after them, between spaces: "the" in English.

  // Chinese sets quotation marks as brackets, and takes its punctuation from the Chinese faces.
  bool IsChinese() const { return Tag.starts_with("zh"); }
};

// How welcome a break before a character is, from none to the best.
enum class BreakChance : std::uint8_t {
  None,
  Inside,  // Within a title in 《》 or 「」, or after the hyphen of a word: only when the whole is wider than a line.
  Loose,   // Before a particle, between two Chinese words of one character each, after a number ("30 seconds") or
           // after a word that leans on the next ("the arena").
  Word,    // Between words.
  Clause,  // After the end of a clause: ，。；：！？ and, in other languages, a comma or a full stop.
};

// The chance of a break before each character of `codes`; never before the first.
void FindLineBreaks(std::u32string_view codes, const TextLanguage& language, std::vector<BreakChance>& chances);

// Punctuation that clings to its neighbour, and so never starts or ends a line on its own side.
bool IsClingingPunctuation(char32_t code);

}  // namespace Engine

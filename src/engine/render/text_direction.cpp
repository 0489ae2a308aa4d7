/*
 * Wraps FriBidi: a cheap test of ranges spares most text a lookup, `Levels` gives each character
 * of a paragraph its embedding level, and `Mirrored` swaps brackets.
 */
#include "engine/render/text_direction.h"

#include <fribidi.h>

namespace Engine::TextDirection {
namespace {

// Outside these blocks no character runs from right to left, so that most text is never looked up.
bool MayRunRightToLeft(char32_t code) {
  return (code >= 0x0590 && code <= 0x08FF) || (code >= 0x200F && code <= 0x206F) ||
         (code >= 0xFB1D && code <= 0xFEFF) || (code >= 0x10800 && code <= 0x10FFF) ||
         (code >= 0x1E800 && code <= 0x1EFFF);
}

}  // namespace

bool HasRightToLeft(std::u32string_view text) {
  for (const char32_t code : text) {
    // The ranges only pick candidates, and the library's type decides: the dash U+2014 lies within
    // them but has no direction.
    if (MayRunRightToLeft(code) && FRIBIDI_IS_RTL(fribidi_get_bidi_type(code))) return true;
  }
  return false;
}

Paragraph Levels(std::u32string_view paragraph) {
  const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
  const auto* codes = reinterpret_cast<const FriBidiChar*>(paragraph.data());
  std::vector<FriBidiCharType> types(paragraph.size());
  std::vector<FriBidiBracketType> brackets(paragraph.size());
  std::vector<FriBidiLevel> levels(paragraph.size());
  fribidi_get_bidi_types(codes, length, types.data());
  fribidi_get_bracket_types(codes, length, types.data(), brackets.data());
  // Neutral, so that the library takes the direction from the text and writes it back here.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  // Zero means failure; the paragraph then runs wholly from left to right, at level 0.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
    return {std::vector<std::uint8_t>(paragraph.size(), 0)};
  }
  return {{levels.begin(), levels.end()}, FRIBIDI_IS_RTL(direction) != 0};
}

char32_t Mirrored(char32_t code) {
  FriBidiChar mirror = code;
  return fribidi_get_mirror_char(code, &mirror) ? mirror : code;
}

}  // namespace Engine::TextDirection

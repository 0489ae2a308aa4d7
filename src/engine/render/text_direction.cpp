#include "engine/render/text_direction.h"

#include <fribidi.h>

namespace Engine::TextDirection {
namespace {

// Below the Hebrew block every character runs left to right or takes its neighbours' direction.
constexpr char32_t kFirstRightToLeft = 0x0590;

}  // namespace

bool HasRightToLeft(std::u32string_view text) {
  for (const char32_t code : text) {
    if (code >= kFirstRightToLeft && FRIBIDI_IS_RTL(fribidi_get_bidi_type(code))) return true;
  }
  return false;
}

std::vector<std::uint8_t> Levels(std::u32string_view paragraph) {
  const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
  const auto* codes = reinterpret_cast<const FriBidiChar*>(paragraph.data());
  std::vector<FriBidiCharType> types(paragraph.size());
  std::vector<FriBidiBracketType> brackets(paragraph.size());
  std::vector<FriBidiLevel> levels(paragraph.size());
  fribidi_get_bidi_types(codes, length, types.data());
  fribidi_get_bracket_types(codes, length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
    return std::vector<std::uint8_t>(paragraph.size(), 0);
  }
  return {levels.begin(), levels.end()};
}

char32_t Mirrored(char32_t code) {
  FriBidiChar mirror = code;
  return fribidi_get_mirror_char(code, &mirror) ? mirror : code;
}

}  // namespace Engine::TextDirection

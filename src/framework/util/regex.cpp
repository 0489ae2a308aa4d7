/*
 * Compiles the pattern with PCRE2 on every call and searches the text once, freeing the library's
 * objects on every way out.
 */
#include "framework/util/regex.h"

// Has to come before pcre2.h, which uses it to map its generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <memory>
#include <stdexcept>

namespace VorqPlugin {
namespace {

// An empty view may hold a null pointer; PCRE2 gets a real address instead.
PCRE2_SPTR BytesOf(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

}  // namespace

bool IsMatch(std::string_view text, std::string_view pattern) {
  constexpr uint32_t kOptions = PCRE2_UTF | PCRE2_ALT_BSUX | PCRE2_DOLLAR_ENDONLY;
  int error = 0;
  PCRE2_SIZE offset = 0;
  const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
      pcre2_compile(BytesOf(pattern), pattern.size(), kOptions, &error, &offset, nullptr), pcre2_code_free);
  if (!code) throw std::invalid_argument(fmt::format("the pattern \"{}\" is malformed at byte {}", pattern, offset));

  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
      pcre2_match_data_create_from_pattern(code.get(), nullptr), pcre2_match_data_free);
  // A match gives a positive count; no match and errors such as invalid UTF-8 are negative.
  return pcre2_match(code.get(), BytesOf(text), text.size(), 0, 0, match.get(), nullptr) > 0;
}

}  // namespace VorqPlugin

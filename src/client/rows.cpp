/*
 * Splits list cells at "|" and turns the parts into numbers. The int and float readers share one
 * template, which trims each part before parsing it.
 */
#include "client/rows.h"

#include <charconv>

#include "engine/core/strings.h"

namespace GameClient {
namespace {

// Tables write decimals with a point in every language, so this reads without regard to the culture.
template <class Number>
std::vector<Number> SplitNumbers(std::string_view cell) {
  std::vector<Number> numbers;
  for (const std::string& part : SplitTexts(cell)) {
    const std::string_view text = Engine::Trim(part);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole part: "1.5" read as an int stops at the point and throws, as
    // do "3x" and a value out of range.
    if (error != std::errc() || end != text.data() + text.size()) {
      throw std::invalid_argument(fmt::format("\"{}\" is not a list of numbers", cell));
    }
    numbers.push_back(number);
  }
  return numbers;
}

}  // namespace

std::vector<std::string> SplitTexts(std::string_view cell) {
  // No parts means no passes through the loop in SplitNumbers, so an empty cell yields an empty
  // list, not an error.
  if (cell.empty()) return {};
  const std::vector<std::string_view> parts = Engine::Split(cell, '|');
  return {parts.begin(), parts.end()};
}

std::vector<int> SplitInts(std::string_view cell) { return SplitNumbers<int>(cell); }

std::vector<float> SplitFloats(std::string_view cell) { return SplitNumbers<float>(cell); }

}  // namespace GameClient

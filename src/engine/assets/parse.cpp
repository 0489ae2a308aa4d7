/*
 * Converts text to values and throws when any of it does not fit. Vectors and curves are split
 * into words and built on the float reader, so they share its strictness.
 */
#include "engine/assets/parse.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, Color> kPalette[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"clear", kClear},
    {"ink", Color::Rgb(0x2b1b33)},
    {"plum", Color::Rgb(0x4b3563)},
    {"lilac", Color::Rgb(0xcdb8ea)},
    {"gold", Color::Rgb(0xffd564)},
    {"cream", Color::Rgb(0xfff3d9)},
    {"brown", Color::Rgb(0x6b4430)},
    {"green", Color::Rgb(0x9be45c)},
    {"moss", Color::Rgb(0x2f8a3a)},
    {"red", Color::Rgb(0xff6b5a)},
    {"brick", Color::Rgb(0xc9303f)},
    {"blue", Color::Rgb(0x74d3ff)},
};

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

template <class Number, class... Base>
bool ReadWhole(std::string_view text, Number& value, Base... base) {
  // from_chars stops at the first character it cannot use, so the end is checked too: "12px" is
  // refused, as are a leading space and a plus sign.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  return error == std::errc{} && end == text.data() + text.size();
}

template <class Vector>
void ParseVector(std::string_view text, Vector& value, size_t fewest) {
  const auto numbers = Parsed<std::vector<float>>(text);
  const size_t axes = Vector::length();
  if (numbers.size() == 1) {
    value = Vector{numbers[0]};
    return;
  }
  // `fewest` lets a Vec3 take two numbers. The axes not given keep what `value` held: "1 2" over
  // (0, 0, 5) gives (1, 2, 5).
  if (numbers.size() < fewest || numbers.size() > axes) Refuse(text, fmt::format("{} numbers", axes));
  for (size_t i = 0; i < numbers.size(); ++i) value[static_cast<int>(i)] = numbers[i];
}

}  // namespace

void Parse(std::string_view text, bool& value) {
  if (text != "true" && text != "false") Refuse(text, "true or false");
  value = text == "true";
}

void Parse(std::string_view text, int& value) {
  if (!ReadWhole(text, value)) Refuse(text, "a whole number");
}

void Parse(std::string_view text, float& value) {
  // from_chars also reads "inf" and "nan", which are refused here.
  if (!ReadWhole(text, value) || !std::isfinite(value)) Refuse(text, "a number");
}

void Parse(std::string_view text, Vec2& value) { ParseVector(text, value, 2); }
void Parse(std::string_view text, Vec3& value) { ParseVector(text, value, 2); }
void Parse(std::string_view text, Vec4& value) { ParseVector(text, value, 4); }

void Parse(std::string_view text, Color& value) {
  for (const auto& [name, color] : kPalette) {
    if (name != text) continue;
    value = color;
    return;
  }
  // The '#' counts, so 9 characters mean eight digits and 7 mean six.
  const bool hasAlpha = text.size() == 9;
  uint32_t hex = 0;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) || !ReadWhole(text.substr(1), hex, 16)) {
    Refuse(text, "a colour");
  }
  // The alpha is the lowest byte: "#ff6b5a80" splits into 0xff6b5a and 128 / 255, about 0.5.
  value = hasAlpha ? Color::Rgb(hex >> 8, (hex & 255) / 255.0f) : Color::Rgb(hex);
}

void Parse(std::string_view text, Curve& value) {
  std::vector<Curve::Key> keys;
  for (const std::string_view word : Words(text)) {
    const auto pair = Split(word, ':');
    if (pair.size() != 2) Refuse(word, "a time:value pair");
    const Curve::Key key{Parsed<float>(pair[0]), Parsed<float>(pair[1])};
    // Two keys at the same time are refused as well.
    if (!keys.empty() && key.time <= keys.back().time) Refuse(text, "in order of time");
    keys.push_back(key);
  }
  value = Curve::Through(std::move(keys));
}

}  // namespace Engine

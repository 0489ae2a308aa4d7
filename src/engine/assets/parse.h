// Reads the values that content files write as text. Each function throws std::invalid_argument on anything else.
// Overload Parse beside a type of your own to let templates set it.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"

namespace Engine {

void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, int& value);
void Parse(std::string_view text, float& value);
inline void Parse(std::string_view text, std::string& value) { value = text; }

// Numbers between spaces. One number serves for every axis; a Vec3 of two numbers keeps its z.
void Parse(std::string_view text, Vec2& value);
void Parse(std::string_view text, Vec3& value);
void Parse(std::string_view text, Vec4& value);

// "#rrggbb", "#rrggbbaa", or a name of the palette, such as "ink" or "gold".
void Parse(std::string_view text, Color& value);

// "time:value" pairs, such as "0:0 0.2:1.3 1:1".
void Parse(std::string_view text, Curve& value);

// An enumeration by its number.
template <class Enum>
requires std::is_enum_v<Enum>
void Parse(std::string_view text, Enum& value) {
  int number = 0;
  Parse(text, number);
  value = static_cast<Enum>(number);
}

template <class T>
void Parse(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view word : Words(text)) Parse(word, values.emplace_back());
}

template <class T>
T Parsed(std::string_view text) {
  T value{};
  Parse(text, value);
  return value;
}

}  // namespace Engine

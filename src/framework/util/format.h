// Values as the player's texts and the saved texts spell them, and back again.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/strings.h"
#include "framework/namespaces.h"

namespace VorqPlugin {

// How a language writes numbers. Localization sets the current one.
struct Culture {
  std::string_view Name = "en-US";
  char DecimalPoint = '.';
  std::string_view GroupSeparator = ",";

  static Culture& Current();
};

// A value on its way into a text. It only views a string, so it must not outlive the call.
struct FormatArg {
  FormatArg(std::same_as<bool> auto value) : Value(std::string_view(value ? "True" : "False")) {}
  template <class T>
  requires(std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) FormatArg(T value)
      : Value(static_cast<int64_t>(value)) {}
  FormatArg(std::floating_point auto value) : Value(value) {}
  FormatArg(const std::convertible_to<std::string_view> auto& value) : Value(std::string_view(value)) {}

  std::variant<int64_t, float, double, std::string_view> Value;
};

// Without a format, a float has at most 7 significant digits and a double 15 ("0.1", "3", "1E+20"), and a bool is
// "True" or "False". A number's format is a pattern ("0.00", "00", "#0", "0.##", "0.0%") or a letter with an optional
// count of digits: "F1" fixed, "N0" grouped, "P0" per cent, "D2" padded, "G6" general with at most that many
// significant digits (a whole number stays as it is). Halves round away from zero.
std::string ToText(FormatArg value, std::string_view format = "");
// As without a format, but with a decimal point whatever the culture.
std::string ToInvariantText(float value);
std::string ToInvariantText(double value);

std::string FormatList(std::string_view text, std::span<const FormatArg> args);

// Fills the placeholders "{0}" and "{1:0.0}"; "{{" and "}}" are braces. A placeholder whose format holds a bar is the
// word that goes with its number: "{0:battle|battles}" is "battle" for 1 and "battles" for any other number. Never
// throws: whatever is not a placeholder of one of the arguments stays as it is.
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
  return FormatList(text, std::initializer_list<FormatArg>{args...});
}

// The word of each "{NAME:one|other}" in the text that goes with the number, for a text whose number stands in place
// of NAME ("#" in the task tables) rather than in a placeholder.
std::string ChooseForms(std::string_view text, std::string_view name, double number);

// For int, int64_t, float, double and bool. White space around the value is allowed, and group separators in a decimal.
template <class T>
std::optional<T> TryParse(std::string_view text);

}  // namespace VorqPlugin

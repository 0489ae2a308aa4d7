#include "framework/util/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/per_run.h"

namespace VorqPlugin {
namespace {

constexpr auto kNone = std::string_view::npos;
constexpr int kMaxDigits = 30;

template <class T>
constexpr int kSignificantDigits = std::is_same_v<T, float> ? 7 : 15;

template <class T>
std::string General(T value, int digits = kSignificantDigits<T>) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

// "G" with a count of significant digits; nothing for another format.
std::optional<int> GeneralDigits(std::string_view format) {
  if (format.empty() || ToLower(format)[0] != 'g') return std::nullopt;
  return std::clamp(TryParse<int>(format.substr(1)).value_or(kSignificantDigits<double>), 1, kMaxDigits);
}

// A number as 0.Digits times ten to the power Point. Rounding these digits rather than the binary value makes 2.675
// into 2.68, as a reader expects.
struct Decimal {
  bool Negative;
  std::string Digits;
  int Point;
};

Decimal ToDecimal(int64_t value) {
  const std::string digits = std::to_string(value).substr(value < 0);
  return {value < 0, digits, static_cast<int>(digits.size())};
}

template <std::floating_point T>
Decimal ToDecimal(T value) {
  const std::string text = fmt::format("{:.{}e}", std::abs(value), kSignificantDigits<T> - 1);
  const size_t e = text.find('e');
  return {value < 0, text[0] + text.substr(2, e - 2), std::stoi(text.substr(e + 1)) + 1};
}

struct NumberFormat {
  int MinWhole = 1;
  int MinFraction = 0;
  int MaxFraction = 0;
  bool Grouped = false;
  bool Percent = false;
};

NumberFormat ReadFormat(std::string_view format) {
  const auto count = [&](int def) { return std::clamp(TryParse<int>(format.substr(1)).value_or(def), 0, kMaxDigits); };
  const char letter = ToLower(format)[0];
  if (letter == 'd') return {.MinWhole = count(1)};
  if (letter == 'f' || letter == 'n' || letter == 'p') return {1, count(2), count(2), letter != 'f', letter == 'p'};
  NumberFormat result{.MinWhole = 0};
  bool inFraction = false;
  for (const char c : format) {
    inFraction |= c == '.';
    result.Grouped |= c == ',';
    result.Percent |= c == '%';
    if (c == '0') ++(inFraction ? result.MinFraction : result.MinWhole);
    if (inFraction && (c == '0' || c == '#')) ++result.MaxFraction;
  }
  return result;
}

// The digits of the number times ten to the power `shift`, rounded to a whole number, without leading zeros.
std::string RoundedDigits(const Decimal& number, int shift) {
  const int kept = number.Point + shift;
  if (kept < 0) return "";
  std::string digits = '0' + number.Digits;
  digits.resize(kept + 2, '0');
  const bool up = digits.back() >= '5';
  digits.pop_back();
  if (up) {
    const size_t last = digits.find_last_not_of('9');
    ++digits[last];
    std::fill(digits.begin() + static_cast<ptrdiff_t>(last) + 1, digits.end(), '0');
  }
  return digits.erase(0, digits.find_first_not_of('0'));
}

std::string Formatted(const Decimal& number, const NumberFormat& format) {
  std::string digits = RoundedDigits(number, format.MaxFraction + (format.Percent ? 2 : 0));
  std::string text = number.Negative && !digits.empty() ? "-" : "";
  digits = fmt::format("{:0>{}}", digits, format.MinWhole + format.MaxFraction);
  const size_t whole = digits.size() - format.MaxFraction;
  while (digits.size() > whole + format.MinFraction && digits.back() == '0') digits.pop_back();
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i == whole) text += Culture::Current().DecimalPoint;
    if (format.Grouped && i > 0 && i < whole && (whole - i) % 3 == 0) text += Culture::Current().GroupSeparator;
    text += digits[i];
  }
  return format.Percent ? text + '%' : text;
}

// English has two forms: one thing, and any other number of things (0, 2, 1.5).
std::string_view ChosenForm(std::string_view forms, double number) {
  const size_t bar = forms.find('|');
  return number == 1 ? forms.substr(0, bar) : forms.substr(bar + 1);
}

double NumberOf(const FormatArg& value) {
  return std::visit(
      []<class T>(T held) -> double {
        if constexpr (std::is_same_v<T, std::string_view>) {
          return TryParse<double>(held).value_or(0);
        } else {
          return static_cast<double>(held);
        }
      },
      value.Value);
}

// The text for "0" or "0:format"; nothing if that names no argument.
std::optional<std::string> Placeholder(std::string_view inside, std::span<const FormatArg> args) {
  const size_t colon = inside.find(':');
  const int index = TryParse<int>(inside.substr(0, colon)).value_or(-1);
  if (index < 0 || index >= std::ssize(args)) return std::nullopt;
  if (colon != kNone && inside.find('|', colon) != kNone) {
    return std::string(ChosenForm(inside.substr(colon + 1), NumberOf(args[index])));
  }
  return ToText(args[index], colon == kNone ? "" : inside.substr(colon + 1));
}

}  // namespace

Culture& Culture::Current() { return PerRun<Culture>(); }

std::string ToInvariantText(float value) { return General(value); }
std::string ToInvariantText(double value) { return General(value); }

std::string ToText(FormatArg value, std::string_view format) {
  return std::visit(
      [format]<class T>(T held) {
        if constexpr (std::is_same_v<T, std::string_view>) {
          return std::string(held);
        } else if (const auto digits = GeneralDigits(format)) {
          if constexpr (std::is_integral_v<T>) {
            return std::to_string(held);
          } else {
            std::string text = General(held, *digits);
            std::replace(text.begin(), text.end(), '.', Culture::Current().DecimalPoint);
            return text;
          }
        } else if (!format.empty() && std::isfinite(held)) {
          return Formatted(ToDecimal(held), ReadFormat(format));
        } else if constexpr (std::is_integral_v<T>) {
          return std::to_string(held);
        } else {
          std::string text = General(held);
          std::replace(text.begin(), text.end(), '.', Culture::Current().DecimalPoint);
          return text;
        }
      },
      value.Value);
}

std::string FormatList(std::string_view text, std::span<const FormatArg> args) {
  std::string result;
  for (size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      ++at;
    } else if (const size_t close = rest[0] == '{' ? rest.find('}') : kNone; close != kNone) {
      if (const auto filled = Placeholder(rest.substr(1, close - 1), args)) {
        result += *filled;
        at += close;
        continue;
      }
    }
    result += rest[0];
  }
  return result;
}

std::string ChooseForms(std::string_view text, std::string_view name, double number) {
  const std::string opening = fmt::format("{{{}:", name);
  std::string result;
  size_t at = 0;
  for (size_t start; (start = text.find(opening, at)) != kNone;) {
    const size_t close = text.find('}', start);
    const std::string_view forms = text.substr(start + opening.size(), close - start - opening.size());
    if (close == kNone || forms.find('|') == kNone) break;
    result.append(text.substr(at, start - at)).append(ChosenForm(forms, number));
    at = close + 1;
  }
  return result.append(text.substr(at));
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = Trim(text);
  if constexpr (std::is_same_v<T, bool>) {
    const std::string word = ToLower(text);
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
  } else {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    std::string plain(text);
    if constexpr (std::is_floating_point_v<T>) {
      plain = ReplaceAll(text, Culture::Current().GroupSeparator, "");
      std::replace(plain.begin(), plain.end(), Culture::Current().DecimalPoint, '.');
    }
    T value{};
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
    return value;
  }
}

template std::optional<bool> TryParse(std::string_view);
template std::optional<int> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

}  // namespace VorqPlugin

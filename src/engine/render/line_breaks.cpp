#include "engine/render/line_breaks.h"

#include <linebreak.h>

#include <mutex>

namespace Engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、！？；：）》」』】〉〕〗］｝”’…％・～,.!?;:)]}%";
constexpr std::u32string_view kNeverLast = U"（《「『【〈〔〖［｛“‘([{";
// What a number is counted in, so that "30秒" or "5級" is never parted from its count.
constexpr std::u32string_view kUnits =
    U"%％‰°℃秒分时時天日周週月年级級次名个個点點倍层層章关關阶階星颗顆枚张張件位只隻万萬亿億千百岁歲场場";
constexpr std::u32string_view kCurrencies = U"$¥€£￥₩";
constexpr char32_t kFirstFlagLetter = 0x1F1E6, kLastFlagLetter = 0x1F1FF;
constexpr char32_t kAnyIdeograph = U'中';
constexpr char32_t kOrdinal = U'第';  // As in "第3章": it belongs to the number after it.

bool IsDigit(char32_t code) { return (code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９'); }

// Pictures, which like ideographs stand for a word each.
bool IsPictograph(char32_t code) { return (code >= 0x2600 && code <= 0x27BF) || (code >= 0x1F000 && code <= 0x1FAFF); }

bool Contains(std::u32string_view set, char32_t code) { return set.find(code) != set.npos; }

// Between `codes[at - 1]` and `codes[at]`: the game's own answer where it has one, else Unicode's.
bool MayBreakBefore(std::u32string_view codes, std::size_t at, bool byUnicode) {
  const char32_t before = codes[at - 1], after = codes[at];
  if (Contains(kNeverFirst, after) || Contains(kNeverLast, before)) return false;
  if (IsDigit(before) && Contains(kUnits, after)) return false;
  if (before == kOrdinal && IsDigit(after)) return false;
  if (before == U' ' && IsDigit(after) && at >= 2 && Contains(kCurrencies, codes[at - 2])) return false;
  return byUnicode || (before != U' ' && (IsPictograph(before) || IsPictograph(after)));
}

}  // namespace

void FindLineBreaks(std::u32string_view codes, bool isChinese, std::vector<std::uint8_t>& breaksBefore) {
  static std::once_flag started;
  std::call_once(started, init_linebreak);
  // The library stops at U+FFFF, which it takes for the end, and fails on the letters of flags, which it has no rule
  // for; a flag breaks as a picture, as an ideograph does.
  std::vector<utf32_t> safe(codes.begin(), codes.end());
  for (utf32_t& code : safe) {
    if (code == 0xFFFF) code = 0xFFFD;
    if (code >= kFirstFlagLetter && code <= kLastFlagLetter) code = kAnyIdeograph;
  }
  // After each character, as the library gives them.
  std::vector<char> after(codes.size());
  set_linebreaks_utf32(safe.data(), safe.size(), isChinese ? "zh" : "en", after.data());
  breaksBefore.assign(codes.size(), 0);
  for (std::size_t at = 1; at < codes.size(); ++at) {
    const bool byUnicode = after[at - 1] == LINEBREAK_ALLOWBREAK || after[at - 1] == LINEBREAK_MUSTBREAK;
    breaksBefore[at] = MayBreakBefore(codes, at, byUnicode);
  }
}

bool IsClingingPunctuation(char32_t code) { return Contains(kNeverFirst, code) || Contains(kNeverLast, code); }

}  // namespace Engine

#include "engine/render/line_breaks.h"

#include <linebreak.h>

#include <algorithm>
#include <array>
#include <mutex>

namespace Engine {
namespace {

// A few characters, sorted when compiled, so that a lookup takes a handful of comparisons.
template <std::size_t N>
struct CodeSet {
  constexpr explicit CodeSet(std::u32string_view codes) {
    std::ranges::copy(codes, Codes.begin());
    std::ranges::sort(Codes);
  }
  bool Has(char32_t code) const {
    // By hand, as it runs for every character of every text, also in builds that do not inline.
    std::size_t low = 0, high = N;
    while (low < high) {
      const std::size_t middle = (low + high) / 2;
      if (Codes[middle] < code) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return low < N && Codes[low] == code;
  }

  std::array<char32_t, N> Codes{};
};

constexpr std::u32string_view kNeverFirstCodes = U"，。、！？；：）》」』】〉〕〗］｝”’…％・～,.!?;:)]}%";
constexpr std::u32string_view kNeverLastCodes = U"（《「『【〈〔〖［｛“‘([{";
// What a number is counted in, so that "30秒" or "5級" is never parted from its count.
constexpr std::u32string_view kUnitCodes =
    U"%％‰°℃秒分时時天日周週月年级級次名个個点點倍层層章关關阶階星颗顆枚张張件位只隻万萬亿億千百岁歲场場";
constexpr std::u32string_view kCurrencyCodes = U"$¥€£￥₩";
constexpr CodeSet<kNeverFirstCodes.size()> kNeverFirst(kNeverFirstCodes);
constexpr CodeSet<kNeverLastCodes.size()> kNeverLast(kNeverLastCodes);
constexpr CodeSet<kUnitCodes.size()> kUnits(kUnitCodes);
constexpr CodeSet<kCurrencyCodes.size()> kCurrencies(kCurrencyCodes);
constexpr char32_t kFirstFlagLetter = 0x1F1E6, kLastFlagLetter = 0x1F1FF;
constexpr char32_t kAnyIdeograph = U'中';
constexpr char32_t kOrdinal = U'第';  // As in "第3章": it belongs to the number after it.

bool IsDigit(char32_t code) { return (code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９'); }

// Pictures, which like ideographs stand for a word each.
bool IsPictograph(char32_t code) { return (code >= 0x2600 && code <= 0x27BF) || (code >= 0x1F000 && code <= 0x1FAFF); }

// Between `codes[at - 1]` and `codes[at]`: the game's own answer where it has one, else Unicode's.
bool MayBreakBefore(std::u32string_view codes, std::size_t at, bool byUnicode) {
  const char32_t before = codes[at - 1], after = codes[at];
  const bool isCurrencyApart = before == U' ' && IsDigit(after) && at >= 2 && kCurrencies.Has(codes[at - 2]);
  // The common case, quickly: between two Latin characters Unicode's rules already keep our punctuation and units.
  if (before < 0x80 && after < 0x80) return byUnicode && !isCurrencyApart && after != U'%';
  if (kNeverFirst.Has(after) || kNeverLast.Has(before) || isCurrencyApart) return false;
  if ((IsDigit(before) && kUnits.Has(after)) || (before == kOrdinal && IsDigit(after))) return false;
  return byUnicode || (before != U' ' && (IsPictograph(before) || IsPictograph(after)));
}

}  // namespace

void FindLineBreaks(std::u32string_view codes, bool isChinese, std::vector<std::uint8_t>& breaksBefore) {
  static std::once_flag started;
  std::call_once(started, init_linebreak);
  // The library stops at U+FFFF, which it takes for the end, and fails on the letters of flags, which it has no rule
  // for; a flag breaks as a picture, as an ideograph does.
  thread_local std::vector<utf32_t> safe;  // Kept from one text to the next, as their room is.
  thread_local std::vector<char> after;    // After each character, as the library gives them.
  safe.assign(codes.begin(), codes.end());
  for (utf32_t& code : safe) {
    if (code == 0xFFFF) code = 0xFFFD;
    if (code >= kFirstFlagLetter && code <= kLastFlagLetter) code = kAnyIdeograph;
  }
  after.resize(codes.size());
  set_linebreaks_utf32(safe.data(), safe.size(), isChinese ? "zh" : "en", after.data());
  breaksBefore.assign(codes.size(), 0);
  for (std::size_t at = 1; at < codes.size(); ++at) {
    const bool byUnicode = after[at - 1] == LINEBREAK_ALLOWBREAK || after[at - 1] == LINEBREAK_MUSTBREAK;
    breaksBefore[at] = MayBreakBefore(codes, at, byUnicode);
  }
}

bool IsClingingPunctuation(char32_t code) { return kNeverFirst.Has(code) || kNeverLast.Has(code); }

}  // namespace Engine

#include "engine/render/line_breaks.h"

#include <linebreak.h>

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/render/word_breaks.h"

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
// Signs that a number is measured in in any language; a language's own words for them come with it.
constexpr std::u32string_view kSignCodes = U"%％‰°℃";
constexpr std::u32string_view kCurrencyCodes = U"$¥€£￥₩";
// A title or a quotation, which stays on one line where it can.
constexpr std::u32string_view kTitleOpeners = U"《「『";
constexpr std::u32string_view kTitleClosers = U"》」』";
// What ends a clause, also when closing quotes or brackets follow it.
constexpr std::u32string_view kClauseEnds = U"，。；：！？";
constexpr std::u32string_view kLatinClauseEnds = U",.;:!?";
constexpr std::u32string_view kClosers = U"”’」』）》)]\"'";
constexpr CodeSet<kNeverFirstCodes.size()> kNeverFirst(kNeverFirstCodes);
constexpr CodeSet<kNeverLastCodes.size()> kNeverLast(kNeverLastCodes);
constexpr CodeSet<kSignCodes.size()> kSigns(kSignCodes);
constexpr CodeSet<kCurrencyCodes.size()> kCurrencies(kCurrencyCodes);
constexpr char32_t kFirstFlagLetter = 0x1F1E6, kLastFlagLetter = 0x1F1FF;
constexpr char32_t kAnyIdeograph = U'中';

bool IsDigit(char32_t code) { return (code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９'); }

bool IsLatinLetter(char32_t code) {
  return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') || (code >= 0xC0 && code < 0x250);
}

// Pictures, which like ideographs stand for a word each.
bool IsPictograph(char32_t code) { return (code >= 0x2600 && code <= 0x27BF) || (code >= 0x1F000 && code <= 0x1FAFF); }

bool Has(std::u32string_view codes, char32_t code) { return codes.find(code) != codes.npos; }

// Between `codes[at - 1]` and `codes[at]`: the game's own answer where it has one, else Unicode's.
bool MayBreakBefore(std::u32string_view codes, std::size_t at, bool byUnicode, const TextLanguage& language) {
  const char32_t before = codes[at - 1], after = codes[at];
  const bool isCurrencyApart = before == U' ' && IsDigit(after) && at >= 2 && kCurrencies.Has(codes[at - 2]);
  // The common case, quickly: between two Latin characters Unicode's rules already keep our punctuation and units.
  if (before < 0x80 && after < 0x80) return byUnicode && !isCurrencyApart && after != U'%';
  if (kNeverFirst.Has(after) || kNeverLast.Has(before) || isCurrencyApart) return false;
  if (IsDigit(before) && (kSigns.Has(after) || Has(language.CountWords, after))) return false;
  if (IsDigit(after) && Has(language.NumberPrefixes, before)) return false;
  return byUnicode || (before != U' ' && (IsPictograph(before) || IsPictograph(after)));
}

// Whether the text before `at` ends a clause: its punctuation, then perhaps closing quotes, and for Latin punctuation
// a space, so that "0.5" and "a,b" are no ends.
bool EndsClause(std::u32string_view codes, std::size_t at) {
  std::size_t end = at;
  bool isSpaced = false;
  while (end > 0 && codes[end - 1] == U' ') --end, isSpaced = true;
  while (end > 1 && Has(kClosers, codes[end - 1])) --end;
  if (end == 0) return false;
  return Has(kClauseEnds, codes[end - 1]) || (isSpaced && Has(kLatinClauseEnds, codes[end - 1]));
}

// Joins the pieces of each of the language's own words that the dictionary split.
void KeepWords(std::u32string_view codes, std::u32string_view words, std::vector<std::uint8_t>& wordStarts) {
  if (words.empty()) return;
  // By their first character, read again only when the language changes.
  thread_local std::u32string_view known;
  thread_local std::vector<std::u32string_view> sorted;
  if (known.data() != words.data() || known.size() != words.size()) {
    known = words;
    sorted.clear();
    for (std::size_t first = 0; first < words.size();) {
      const std::size_t end = std::min(words.size(), words.find(U' ', first));
      if (end > first + 1) sorted.push_back(words.substr(first, end - first));
      first = end + 1;
    }
    std::ranges::sort(sorted);
  }
  for (std::size_t at = 0; at + 1 < codes.size(); ++at) {
    if (!wordStarts[at] || !IsHan(codes[at])) continue;
    for (auto word = std::ranges::lower_bound(sorted, codes[at], {}, [](std::u32string_view w) { return w.front(); });
         word != sorted.end() && word->front() == codes[at]; ++word) {
      if (!codes.substr(at).starts_with(*word)) continue;
      std::fill_n(wordStarts.begin() + static_cast<std::ptrdiff_t>(at + 1), word->size() - 1, 0);
    }
  }
}

// Whether a word follows a number and a space, as in "30 seconds" or "5% chance", which read best on one line.
bool FollowsNumber(std::u32string_view codes, std::size_t at) {
  std::size_t end = at;
  while (end > 0 && codes[end - 1] == U' ') --end;
  if (end == at || end == 0) return false;
  while (end > 1 && kSigns.Has(codes[end - 1])) --end;
  return IsDigit(codes[end - 1]);
}

// Whether the word before the spaces before `at` is one of `words`, also when it starts a sentence.
bool FollowsLeadingWord(std::u32string_view codes, std::size_t at, std::u32string_view words) {
  if (words.empty() || codes[at - 1] != U' ') return false;
  std::size_t end = at;
  while (end > 0 && codes[end - 1] == U' ') --end;
  std::size_t first = end;
  while (first > 0 && IsLatinLetter(codes[first - 1])) --first;
  if (first == end) return false;
  const std::u32string_view word = codes.substr(first, end - first);
  const auto lower = [](char32_t code) { return code >= U'A' && code <= U'Z' ? code + (U'a' - U'A') : code; };
  for (std::size_t from = 0; from < words.size();) {
    const std::size_t to = std::min(words.size(), words.find(U' ', from));
    const std::u32string_view known = words.substr(from, to - from);
    if (known.size() == word.size() && lower(word[0]) == known[0] && word.substr(1) == known.substr(1)) return true;
    from = to + 1;
  }
  return false;
}

}  // namespace

void FindLineBreaks(std::u32string_view codes, const TextLanguage& language, std::vector<BreakChance>& chances) {
  static std::once_flag started;
  std::call_once(started, init_linebreak);
  // The library stops at U+FFFF, which it takes for the end, and fails on the letters of flags, which it has no rule
  // for; a flag breaks as a picture, as an ideograph does.
  thread_local std::vector<utf32_t> safe;  // Kept from one text to the next, as their room is.
  thread_local std::vector<char> after;    // After each character, as the library gives them.
  thread_local std::vector<std::uint8_t> wordStarts;
  safe.assign(codes.begin(), codes.end());
  for (utf32_t& code : safe) {
    if (code == 0xFFFF) code = 0xFFFD;
    if (code >= kFirstFlagLetter && code <= kLastFlagLetter) code = kAnyIdeograph;
  }
  after.resize(codes.size());
  set_linebreaks_utf32(safe.data(), safe.size(), language.IsChinese() ? "zh" : "en", after.data());
  wordStarts.assign(codes.size(), 1);
  FindChineseWords(codes, language.Tag, wordStarts);
  KeepWords(codes, language.Words, wordStarts);

  chances.assign(codes.size(), BreakChance::None);
  int titleDepth = 0;
  for (std::size_t at = 1; at < codes.size(); ++at) {
    const char32_t before = codes[at - 1], next = codes[at];
    if (Has(kTitleOpeners, before)) ++titleDepth;
    if (Has(kTitleClosers, before)) titleDepth = std::max(0, titleDepth - 1);
    const bool byUnicode = after[at - 1] == LINEBREAK_ALLOWBREAK || after[at - 1] == LINEBREAK_MUSTBREAK;
    if (!MayBreakBefore(codes, at, byUnicode, language)) continue;
    const bool isBetweenHan = IsHan(before) && IsHan(next);
    if (isBetweenHan && !wordStarts[at]) continue;
    const bool isHyphenated =
        (before == U'-' || before == 0x2010) && at >= 2 && IsLatinLetter(codes[at - 2]) && IsLatinLetter(next);
    const bool isOneCharacterAfter = at + 1 == codes.size() || wordStarts[at + 1] || !IsHan(codes[at + 1]);
    if (titleDepth > 0 || isHyphenated) {
      chances[at] = BreakChance::Inside;
    } else if ((isBetweenHan && isOneCharacterAfter &&
                (Has(language.Particles, next) || (wordStarts[at - 1] && !Has(language.Particles, before)))) ||
               FollowsNumber(codes, at) || FollowsLeadingWord(codes, at, language.LeadingWords)) {
      chances[at] = BreakChance::Loose;
    } else {
      chances[at] = EndsClause(codes, at) ? BreakChance::Clause : BreakChance::Word;
    }
  }
}

bool IsClingingPunctuation(char32_t code) { return kNeverFirst.Has(code) || kNeverLast.Has(code); }

}  // namespace Engine

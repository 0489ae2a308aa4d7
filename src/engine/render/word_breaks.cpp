/*
 * Marks the word starts of Chinese text with ICU's word breaker. FindChineseWords narrows the text
 * to the stretch from the first Han character to the last, turns it into UTF-16, and maps each
 * boundary that ICU reports back to a character. The breakers and the conversion buffers are kept
 * per thread, so threads share none of them.
 */
#include "engine/render/word_breaks.h"

#include <unicode/ubrk.h>
#include <unicode/uloc.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"

namespace Engine {
namespace {

struct IteratorCloser {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using Iterator = std::unique_ptr<UBreakIterator, IteratorCloser>;

// Opening an iterator loads its rules and dictionary, so each thread keeps one for each language it has met.
UBreakIterator* IteratorFor(std::string_view languageTag) {
  thread_local std::unordered_map<std::string, Iterator> iterators;
  // A breaker that fails to open leaves an empty entry, so later calls on this thread get null
  // without another try or log line.
  const auto [found, isNew] = iterators.try_emplace(std::string(languageTag));
  if (isNew) {
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t parsed = 0;
    uloc_forLanguageTag(found->first.c_str(), locale, sizeof locale, &parsed, &status);
    // Any tag will do: the dictionary is the same for every language.
    if (U_FAILURE(status) || parsed == 0) std::snprintf(locale, sizeof locale, "zh");
    // ICU calls do nothing when handed a status that already holds a failure, so that of a bad tag
    // is cleared first.
    status = U_ZERO_ERROR;
    found->second.reset(ubrk_open(UBRK_WORD, locale, nullptr, 0, &status));
    if (U_FAILURE(status)) {
      Log::Error("The word breaker for \"{}\" could not be opened: {}", languageTag, u_errorName(status));
      found->second.reset();
    }
  }
  return found->second.get();
}

}  // namespace

bool IsHan(char32_t code) {
  return (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0x20000 && code <= 0x3FFFF) || code == 0x3007;
}

void FindChineseWords(std::u32string_view codes, std::string_view languageTag, std::vector<std::uint8_t>& wordStarts) {
  const auto first = std::ranges::find_if(codes, IsHan);
  if (first == codes.end()) return;
  const auto last = std::find_if(codes.rbegin(), codes.rend(), IsHan).base();
  const std::size_t offset = static_cast<std::size_t>(first - codes.begin());
  const std::u32string_view span(first, last);

  UBreakIterator* iterator = IteratorFor(languageTag);
  if (!iterator) return;
  // The library reads UTF-16; `owners` leads from each of its units back to the character it belongs to.
  thread_local std::u16string units;
  thread_local std::vector<std::uint32_t> owners;
  units.clear();
  owners.clear();
  for (std::size_t i = 0; i < span.size(); ++i) {
    const char32_t code = span[i] > 0x10FFFF ? 0xFFFD : span[i];
    if (code >= 0x10000) {
      // For U+20000, `code - 0x10000` is 0x10000, which gives the pair D840 DC00.
      units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
      owners.insert(owners.end(), 2, static_cast<std::uint32_t>(i));
    } else {
      // A lone surrogate becomes U+FFFD, still one unit, so that it cannot pair up with a
      // neighbour.
      units.push_back(static_cast<char16_t>(code >= 0xD800 && code <= 0xDFFF ? 0xFFFD : code));
      owners.push_back(static_cast<std::uint32_t>(i));
    }
  }
  // ICU reports the end of the text as a boundary too; this extra entry turns it into
  // `span.size()`, which the last loop skips.
  owners.push_back(static_cast<std::uint32_t>(span.size()));

  UErrorCode status = U_ZERO_ERROR;
  UText text = UTEXT_INITIALIZER;
  utext_openUChars(&text, reinterpret_cast<const UChar*>(units.data()), static_cast<int64_t>(units.size()), &status);
  ubrk_setUText(iterator, &text, &status);
  if (U_FAILURE(status)) {
    utext_close(&text);
    return;
  }
  // Old marks are cleared only once the text is open, so an earlier failure leaves `wordStarts` as
  // it was.
  for (std::size_t i = 0; i < span.size(); ++i) {
    if (IsHan(span[i])) wordStarts[offset + i] = 0;
  }
  for (int32_t at = ubrk_first(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) {
    const std::size_t character = owners[static_cast<std::size_t>(at)];
    if (character < span.size() && IsHan(span[character])) wordStarts[offset + character] = 1;
  }
  utext_close(&text);
}

}  // namespace Engine

#include "modes/word_filter/word_filter_module.h"

#include <algorithm>
#include <optional>

#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "framework/resources/u_resources.h"

namespace GameClient {
namespace {

struct Stretch {
  size_t first;
  size_t length;
};

std::u32string LowerCase(std::u32string text) {
  std::ranges::transform(text, text.begin(), Utf8::ToLower);
  return text;
}

// Only the first occurrence of the word's first character is tried.
std::optional<Stretch> Match(const std::u32string& text, std::u32string_view word, size_t widestGap) {
  const size_t first = text.find(word.front());
  if (first == text.npos) return std::nullopt;
  size_t last = first;
  for (const char32_t character : word.substr(1)) {
    const size_t next = text.find(character, last + 1);
    if (next == text.npos || next - last > widestGap + 1) return std::nullopt;
    last = next;
  }
  return Stretch{first, last - first + 1};
}

}  // namespace

void WordFilterModule::Ready() {
  UResources::LoadAsync<TextAsset>("WordFilter",
                                   Bound<const Asset<TextAsset>&>(*this, [this](const Asset<TextAsset>& list) {
                                     if (!list) return;
                                     filterWords.clear();
                                     for (std::string_view line : Split(list->Text, '\n')) {
                                       if (line.ends_with('\r')) line.remove_suffix(1);
                                       filterWords.push_back(LowerCase(Utf8::Decode(line)));
                                     }
                                   }));
}

bool WordFilterModule::Filter(std::string_view content, std::string& result, int filterDeep, bool checkOnly, bool trim,
                              char32_t replacement) const {
  result = std::string(trim ? Trim(content) : content);
  std::u32string masked = Utf8::Decode(result);
  std::u32string lower = LowerCase(masked);
  bool changed = false;
  for (std::u32string word : filterWords) {
    std::erase(word, replacement);
    if (word.empty()) continue;
    while (const auto match = Match(lower, word, filterDeep)) {
      if (checkOnly) return true;
      masked.replace(match->first, match->length, match->length, replacement);
      lower.replace(match->first, match->length, match->length, replacement);
      changed = true;
    }
  }
  // A clean text is returned byte for byte, even one that is not valid UTF-8.
  if (changed) result = Utf8::Encode(masked);
  return changed;
}

}  // namespace GameClient

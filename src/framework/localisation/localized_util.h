// Texts by key, in the current language.
//
//   LocalizedUtil::T("UI_MAZEBOARD_REFRESH_1")
//   LocalizedUtil::T("UI_HEROITEM_LEVEL", level)  // fills "{0}"
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "framework/util/format.h"

namespace VorqPlugin {

// The texts of every loaded table.
class LocalizedDict {
 public:
  static LocalizedDict* Ins();

  // Adds a table of the current language. A key that is already there is logged and replaced.
  void Load(std::string_view dictionaryPath);
  void UnLoad() { Dict.clear(); }
  // A missing or empty text is logged, and its key shown instead. Without arguments the placeholders stay.
  std::string Localized(std::string_view key, std::span<const FormatArg> args) const;

  std::map<std::string, std::string, std::less<>> Dict;
};

struct LocalizedUtil {
  static constexpr std::string_view NEWLINE_PLACEHOLDER = "$$$";

  template <class... Args>
  static std::string T(std::string_view key, const Args&... args) {
    return LocalizedDict::Ins()->Localized(key, std::initializer_list<FormatArg>{args...});
  }
  template <class... Args>
  static std::string ToLocalized(std::string_view key, const Args&... args) {
    return T(key, args...);
  }

  // Line breaks to the placeholder, and the placeholder to CR LF.
  static std::string ReplaceNewLine(std::string_view text);
  static std::string RecoverNewLine(std::string_view text);
};

}  // namespace VorqPlugin

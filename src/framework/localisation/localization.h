// The current language, and what follows from it: the resource folder and the way numbers are written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/namespaces.h"

namespace VorqPlugin {

// The names are also those of the resource folders, and what is saved under "lang".
enum class LanguageEnum {
  unkonwn = 0,
  zh = 1000,
  zht = 1001,
  en = 2000,
  fr = 3000,
  vi = 4000,
  jp = 5000,
  kr = 6000,
  de = 7000,
  ru = 8000,
  pt = 9000,
  es = 10000,
  it = 20000,
  nl = 30000,
  th = 40000,
};

std::string_view LanguageName(LanguageEnum language);
// Takes a language's name or number.
std::optional<LanguageEnum> ParseLanguage(std::string_view text);
// The language of a device's locale, written as the system writes it ("zh_TW.UTF-8") or as a language tag
// ("zh-Hant-TW"); `unkonwn` for one the game has no row for.
LanguageEnum LanguageOfLocale(std::string_view locale);

struct Localization {
  using LanguageChange = std::function<void(LanguageEnum old, LanguageEnum newer)>;

  static void Init(LanguageEnum language) { SetLanguage(language); }
  static LanguageEnum Language();
  static void SetLanguage(LanguageEnum language);
  // Called at every SetLanguage, also when the language stays the same.
  static LanguageChange& OnLanguageChanged();

  // "zh/", "en/" and so on; empty until a language is set.
  static std::string CurrentPath();
  static std::string ConvertAssetPath(std::string_view path) { return CurrentPath().append(path); }

  // The language that the streaming asset "language.txt" names, or else the device's.
  static LanguageEnum SystemLang();
  // The current language as the game centre spells it.
  static std::string LanguageStr();
};

}  // namespace VorqPlugin

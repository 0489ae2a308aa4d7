#include "framework/localisation/localization.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/render/font.h"
#include "engine/runtime.h"
#include "framework/localisation/localized_util.h"
#include "framework/resources/u_resources.h"

namespace VorqPlugin {
namespace {

using enum LanguageEnum;

// Each language's culture, the name that the game centre knows it by, and the faces its texts are drawn in.
struct LanguageRow {
  LanguageEnum Language;
  std::string_view Name;
  VorqPlugin::Culture Culture;
  std::string_view ServiceCode = "en_US";
  Engine::Font::LanguageFaces Faces = {};
};

constexpr Engine::Font::LanguageFaces kSimplified{Engine::Font::kSimplifiedFace, true};
constexpr Engine::Font::LanguageFaces kTraditional{Engine::Font::kTraditionalFace, true};

constexpr LanguageRow kLanguages[] = {
    {unkonwn, "unkonwn", {}},
    {zh, "zh", {"zh-CN"}, "zh_CN", kSimplified},
    {zht, "zht", {"zh-TW"}, "zh_TW", kTraditional},
    {en, "en", {"en-US"}},
    {fr, "fr", {"fr-FR", ',', "\u00a0"}},
    {vi, "vi", {"vi-VN", ',', "."}, "vi"},
    {jp, "jp", {"ja-JP"}},
    {kr, "kr", {"ko-KR"}},
    {de, "de", {"de-DE", ',', "."}},
    {ru, "ru", {"ru-RU", ',', "\u00a0"}},
    {pt, "pt", {"pt-PT", ',', "\u00a0"}},
    {es, "es", {"es-ES", ',', "."}},
    {it, "it", {"it-IT", ',', "."}},
    {nl, "nl", {"nl-NL", ',', "."}},
    {th, "th", {"th-TH"}},
};

const LanguageRow& RowOf(LanguageEnum language) {
  const auto* row = std::ranges::find(kLanguages, language, &LanguageRow::Language);
  return row == std::end(kLanguages) ? kLanguages[0] : *row;
}

}  // namespace

LanguageEnum LanguageOfLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> tags;
  for (size_t start = 0; start <= locale.size();) {
    const size_t end = std::min(locale.find_first_of("_-", start), locale.size());
    tags.push_back(ToLower(locale.substr(start, end - start)));
    start = end + 1;
  }
  const auto has = [&tags](std::string_view tag) { return std::ranges::find(tags, tag) != tags.end(); };
  if (tags[0] == "zh") {
    // A script, where it is named, says which Chinese; else the region does, as Hong Kong, Macao and Taiwan write
    // the traditional one.
    if (has("hans")) return zh;
    return has("hant") || has("tw") || has("hk") || has("mo") ? zht : zh;
  }
  for (const LanguageRow& row : kLanguages) {
    if (row.Language != unkonwn && row.Culture.Name.substr(0, row.Culture.Name.find('-')) == tags[0]) {
      return row.Language;
    }
  }
  return unkonwn;
}

namespace {

struct State {
  LanguageEnum Language = unkonwn;
  Localization::LanguageChange OnChanged;
};

}  // namespace

std::string_view LanguageName(LanguageEnum language) { return RowOf(language).Name; }

std::optional<LanguageEnum> ParseLanguage(std::string_view text) {
  for (const LanguageRow& row : kLanguages) {
    if (Trim(text) == row.Name || TryParse<int>(text) == static_cast<int>(row.Language)) return row.Language;
  }
  return std::nullopt;
}

LanguageEnum Localization::Language() { return PerRun<State>().Language; }

void Localization::SetLanguage(LanguageEnum language) {
  Log::Info("设置语言:{}", LanguageName(language));
  const LanguageEnum old = std::exchange(PerRun<State>().Language, language);
  Culture::Current() = RowOf(language).Culture;
  Engine::Font::Choose(RowOf(language).Faces);
  if (OnLanguageChanged()) OnLanguageChanged()(old, language);
}

Localization::LanguageChange& Localization::OnLanguageChanged() { return PerRun<State>().OnChanged; }

std::string Localization::CurrentPath() {
  return Language() == unkonwn ? "" : fmt::format("{}/", LanguageName(Language()));
}

LanguageEnum Localization::SystemLang() {
  if (const auto file = UResources::LoadStreamingAsset("language.txt"); file->Error().empty()) {
    const std::string_view text = Trim(file->Text());
    if (const std::optional<LanguageEnum> language = ParseLanguage(text)) {
      Log::Info("使用StreamingAsset中的语言:{} => {}", text, LanguageName(*language));
      return *language;
    }
    Log::Error("language.txt names no language (\"{}\"), so the device's is used", text);
  }
  const std::string& locale = Runtime::Get().Options().DeviceLocale;
  const LanguageEnum language = LanguageOfLocale(locale);
  Log::Info("没有找到StreamingAsset中的语言,使用系统语言:{} => {}", locale, LanguageName(language));
  return language;
}

std::string Localization::LanguageStr() { return std::string(RowOf(Language()).ServiceCode); }

}  // namespace VorqPlugin

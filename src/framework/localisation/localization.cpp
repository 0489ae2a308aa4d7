/*
 * Keeps the current language and derives what depends on it from one table of rows. SetLanguage
 * stores the language, applies its row to number formatting, fonts and line breaking, and then
 * tells the listener; the folder prefix and the service code are worked out from the stored
 * language when asked for. SystemLang merely proposes a language, so its result has to be passed
 * to Init or SetLanguage to take effect. The language and the listener are held per run.
 */
#include "framework/localisation/localization.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/font.h"
#include "engine/render/text_layout.h"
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
  Engine::TextLanguage Text = {};
};

constexpr Engine::Font::LanguageFaces kSimplified{Engine::Font::kSimplifiedFace, true};
constexpr Engine::Font::LanguageFaces kTraditional{Engine::Font::kTraditionalFace, true};
// Where lines break: the words that a number is counted in, which stay on the line of their number ("30秒", "5级"),
// the 第 that stays with the number after it, the particles that lean on the word before them, and the game's words
// that the dictionary splits.
constexpr Engine::TextLanguage kSimplifiedText{
    "zh-Hans", U"秒分时天日周月年级次名个点倍层章关阶星颗枚张件位只万亿千百岁场轮连", U"第",
    U"的了着过们吗呢吧啊么得地",
    U"进阶 卡牌 品阶 余烬 已满 羁绊 解锁 点击 一键 再战 图鉴 小队 扫码 满级 通关 重试 首通 关卡 减伤 变强 全队 "
    U"护甲 挂机 攻速 暴伤 暴击 本层 横幅 移速 稍后 账号 重置 魔抗 上场 上阵 下阵 布阵 充值 叠加 出错 二维码 "
    U"传令官 兽穴 冰窟 换装 插屏 竞技场 身份证号 实名 写入 领取 升星 升阶 战力 闯关 秘境 宝箱"};
// Where two spellings are in use, both are listed, such as 佈陣 and 布陣 or 帳號 and 賬號, because a word
// is protected just in the form given.
constexpr Engine::TextLanguage kTraditionalText{
    "zh-Hant", U"秒分時天日週月年級次名個點倍層章關階星顆枚張件位隻萬億千百歲場輪連", U"第",
    U"的了著過們嗎呢吧啊麼得地",
    U"進階 卡牌 品階 餘燼 已滿 羈絆 解鎖 點擊 一鍵 再戰 圖鑑 小隊 掃碼 滿級 通關 重試 首通 關卡 減傷 變強 全隊 "
    U"護甲 掛機 攻速 暴傷 暴擊 本層 橫幅 移速 稍後 帳號 賬號 重置 魔抗 上場 上陣 下陣 佈陣 布陣 充值 疊加 出錯 "
    U"二維碼 傳令官 獸穴 冰窟 換裝 插屏 競技場 身分證號 身份證號 實名 寫入 領取 升星 升階 戰力 闖關 秘境 寶箱"};

// The order matters: the first row is the fallback of RowOf, and zh stands before zht so that a
// plain "zh" locale finds the simplified row first.
constexpr LanguageRow kLanguages[] = {
    {unkonwn, "unkonwn", {}},
    {zh, "zh", {"zh-CN"}, "zh_CN", kSimplified, kSimplifiedText},
    {zht, "zht", {"zh-TW"}, "zh_TW", kTraditional, kTraditionalText},
    {en, "en", {"en-US"}, "en_US", {}, {.Tag = "en", .LeadingWords = U"a an the"}},
    {fr, "fr", {"fr-FR", ',', "\u00a0"}, "en_US", {}, {"fr"}},
    {vi, "vi", {"vi-VN", ',', "."}, "vi", {}, {"vi"}},
    {jp, "jp", {"ja-JP"}, "en_US", {}, {"ja"}},
    {kr, "kr", {"ko-KR"}, "en_US", {}, {"ko"}},
    {de, "de", {"de-DE", ',', "."}, "en_US", {}, {"de"}},
    {ru, "ru", {"ru-RU", ',', "\u00a0"}, "en_US", {}, {"ru"}},
    {pt, "pt", {"pt-PT", ',', "\u00a0"}, "en_US", {}, {"pt"}},
    {es, "es", {"es-ES", ',', "."}, "en_US", {}, {"es"}},
    {it, "it", {"it-IT", ',', "."}, "en_US", {}, {"it"}},
    {nl, "nl", {"nl-NL", ',', "."}, "en_US", {}, {"nl"}},
    {th, "th", {"th-TH"}, "en_US", {}, {"th"}},
};

// A number outside the enum, for example one cast from saved data, gets the `unkonwn` row, so
// callers may use the reference unchecked.
const LanguageRow& RowOf(LanguageEnum language) {
  const auto* row = std::ranges::find(kLanguages, language, &LanguageRow::Language);
  return row == std::end(kLanguages) ? kLanguages[0] : *row;
}

// From a locale name such as "zh_TW.UTF-8".
LanguageEnum LanguageOfLocale(std::string_view locale) {
  // Both spellings are cut at their first separator: "zh_TW.UTF-8" and "zh-Hant-TW" give "zh". A
  // name without a separator is taken whole.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code == "zh") {
    // The script or region may stand anywhere after the code, so the whole locale is searched.
    // "zh_CN" has none of these and goes on to the table.
    for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
      if (locale.find(traditional) != std::string_view::npos) return zht;
    }
  }
  for (const LanguageRow& row : kLanguages) {
    // Compares with the culture and not with the row's name, since the two can differ: "ja_JP"
    // matches "ja-JP" and gives jp.
    if (row.Language != unkonwn && row.Culture.Name.substr(0, 2) == code) return row.Language;
  }
  return unkonwn;
}

struct State {
  LanguageEnum Language = unkonwn;
  Localization::LanguageChange OnChanged;
};

}  // namespace

std::string_view LanguageName(LanguageEnum language) { return RowOf(language).Name; }

std::optional<LanguageEnum> ParseLanguage(std::string_view text) {
  for (const LanguageRow& row : kLanguages) {
    // Accepts "zht" as well as "1001". The text "unkonwn" is a match too, so a result that holds a
    // value may still be `unkonwn`.
    if (Trim(text) == row.Name || TryParse<int>(text) == static_cast<int>(row.Language)) return row.Language;
  }
  return std::nullopt;
}

LanguageEnum Localization::Language() { return PerRun<State>().Language; }

void Localization::SetLanguage(LanguageEnum language) {
  Log::Info("设置语言:{}", LanguageName(language));
  // Stored before the listener runs, so a listener that calls Language() or loads by language
  // already gets the new one.
  const LanguageEnum old = std::exchange(PerRun<State>().Language, language);
  Culture::Current() = RowOf(language).Culture;
  Engine::Font::Choose(RowOf(language).Faces);
  Engine::TextLayout::ChooseLanguage(RowOf(language).Text);
  // Comes last, when culture, faces and line breaking are in place. The check is needed because
  // calling an empty std::function throws.
  if (OnLanguageChanged()) OnLanguageChanged()(old, language);
}

Localization::LanguageChange& Localization::OnLanguageChanged() { return PerRun<State>().OnChanged; }

std::string Localization::CurrentPath() {
  // With no language the prefix is empty, and ConvertAssetPath returns the path unchanged.
  return Language() == unkonwn ? "" : fmt::format("{}/", LanguageName(Language()));
}

LanguageEnum Localization::SystemLang() {
  // The request is already finished when it is returned, so its error and text can be read at
  // once. A downloaded file named "language" takes precedence over the shipped one.
  if (const auto file = UResources::LoadStreamingAsset("language.txt"); file->Error().empty()) {
    const std::string_view text = Trim(file->Text());
    if (const std::optional<LanguageEnum> language = ParseLanguage(text)) {
      Log::Info("使用StreamingAsset中的语言:{} => {}", text, LanguageName(*language));
      return *language;
    }
    Log::Error("language.txt names no language (\"{}\"), so the device's is used", text);
  }
  // Reached when the file is absent or names no language. The result may be `unkonwn` if the table
  // has no row for the locale.
  const std::string& locale = Runtime::Get().Options().DeviceLocale;
  const LanguageEnum language = LanguageOfLocale(locale);
  Log::Info("没有找到StreamingAsset中的语言,使用系统语言:{} => {}", locale, LanguageName(language));
  return language;
}

std::string Localization::LanguageStr() { return std::string(RowOf(Language()).ServiceCode); }

}  // namespace VorqPlugin

/*
 * Fills a per-run dictionary from JSON tables and answers lookups by key. Load merges a table into
 * the texts already there, so tables can be loaded one after another, and a change of language
 * needs UnLoad and fresh loads. Localized finds the text, fills in its arguments and turns the
 * line break placeholder into real breaks.
 */
#include "framework/localisation/localized_util.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "framework/json/json.h"
#include "framework/resources/l_resources.h"

namespace VorqPlugin {

LocalizedDict* LocalizedDict::Ins() { return &PerRun<LocalizedDict>(); }

void LocalizedDict::Load(std::string_view dictionaryPath) {
  const Asset<TextAsset> asset = LResources::Load<TextAsset>(dictionaryPath);
  // A missing table is logged and leaves the dictionary as it was, whereas one that is no JSON
  // object throws.
  if (!asset) return Log::Error("没有找到当前语言对应的资源{}", dictionaryPath);
  const std::optional<JObject> table = JObject::Parse(asset->Text);
  if (!table) throw JsonException(fmt::format("The text table \"{}\" is not a JSON object", dictionaryPath));
  for (const JToken& text : *table) {
    // `second` is false when the key existed; its value has been replaced by then, so the later
    // table wins.
    if (!Dict.insert_or_assign(text.Name(), text.AsString()).second) {
      Log::Error("发现重复的key{},将替换该key对应的值", text.Name());
    }
  }
}

std::string LocalizedDict::Localized(std::string_view key, std::span<const FormatArg> args) const {
  std::string text;
  if (const auto found = Dict.find(key); found != Dict.end()) {
    text = args.empty() ? found->second : FormatList(found->second, args);
  }
  if (!text.empty()) return LocalizedUtil::RecoverNewLine(text);
  Log::Error("没有找到相应的本地化字符串:{}", key);
  return std::string(key);
}

std::string LocalizedUtil::ReplaceNewLine(std::string_view text) {
  std::string result(text);
  // CR LF has to go first: otherwise "a\r\nb" would get two placeholders, one for each character.
  for (const char* lineBreak : {"\r\n", "\r", "\n"}) result = ReplaceAll(result, lineBreak, NEWLINE_PLACEHOLDER);
  return result;
}

std::string LocalizedUtil::RecoverNewLine(std::string_view text) {
  return ReplaceAll(text, NEWLINE_PLACEHOLDER, "\r\n");
}

}  // namespace VorqPlugin

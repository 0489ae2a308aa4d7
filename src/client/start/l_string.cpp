/*
 * Settles which language the game starts in and makes its texts available. The choice falls
 * through the command line, the saved setting and the system in turn. Loading then gives UI texts
 * a translator that looks keys up in the dictionaries.
 */
#include "client/start/l_string.h"

#include "client/defines.h"
#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/runtime.h"
#include "engine/ui/text.h"
#include "framework/localisation/localized_util.h"
#include "framework/save_store/saved.h"

namespace GameClient::LString {
namespace {

struct CommandLineChoice {
  bool isSpent = false;
};

}  // namespace

LanguageEnum ChooseLanguage() {
  using enum LanguageEnum;
  // The command line decides only the first start, so that the settings can still change the language.
  const auto asked = ParseLanguage(Runtime::Get().Options().Language);
  // The flag is spent only when the option names a known language, since `&&` skips the exchange
  // otherwise.
  if (asked && !std::exchange(PerRun<CommandLineChoice>().isSpent, true)) return *asked;

  const LanguageEnum saved =
      ParseLanguage(ToLower(ReadSaved<std::string>(Defines::SettingLanguage, ""))).value_or(unkonwn);
  // An absent or unreadable setting has become `unkonwn` and falls through.
  if (saved != unkonwn) return saved;
  const LanguageEnum system = Localization::SystemLang();
  return system == zh || system == zht ? system : en;
}

void Load(LanguageEnum language) {
  Localization::Init(language);
  Text::SetTranslator([](std::string_view key) { return LocalizedUtil::T(key); });
  for (const char* dictionary : {"BrivoText", "ScriptText", "UIPrefabText"}) LocalizedDict::Ins()->Load(dictionary);
}

}  // namespace GameClient::LString

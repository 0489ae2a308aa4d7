#include "client/start/l_string.h"

#include "client/defines.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "framework/localisation/localized_util.h"
#include "framework/save_store/saved.h"

namespace GameClient::LString {

LanguageEnum ChooseLanguage() {
  using enum LanguageEnum;
  const LanguageEnum saved =
      ParseLanguage(ToLower(ReadSaved<std::string>(Defines::SettingLanguage, ""))).value_or(unkonwn);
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

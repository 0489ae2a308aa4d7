// Choosing the language and loading its texts.
#pragma once

#include "client/namespaces.h"
#include "framework/localisation/localization.h"

namespace GameClient::LString {

// The command line's or the saved language; without one the system's, if the game has it; otherwise English.
LanguageEnum ChooseLanguage();

// Makes `language` the current one and loads its three dictionaries.
void Load(LanguageEnum language);

}  // namespace GameClient::LString

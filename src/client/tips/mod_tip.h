// The UI root above all screens, which holds the short tips and the flying coins.
#pragma once

#include "client/namespaces.h"
#include "framework/ui_stack/ui_mod.h"

namespace UI {

class ModTip : public UIMod<ModTip> {};

}  // namespace UI

#include "screens/main/common/screen.h"

#include "client/start/mod_menu.h"

namespace UI {

Handle<UIGroup> OpenScreen(Presentation presentation, const std::type_info& screen, const UIArgs& args) {
  const std::string path = "UI/" + NameOfType(screen);
  if (presentation == Presentation::Board) return ModMenu::Ins()->Cover({path}, false, args);
  return ModMenu::Ins()->Overlay({presentation == Presentation::Modal ? "UI/AlphaBGBlock" : "UI/AlphaBG", path}, args);
}

void BackTo(const UIGroup* group) { ModMenu::Ins()->BackTo(group, true); }

}  // namespace UI

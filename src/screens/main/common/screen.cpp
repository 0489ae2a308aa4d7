/*
 * Turns a presentation and a screen's class into a call on the mod menu: a board covers the page
 * with its template alone, while the others overlay a backdrop and the template together.
 */
#include "screens/main/common/screen.h"

#include "client/start/mod_menu.h"

namespace UI {
namespace {

const char* BackdropOf(Presentation presentation) {
  switch (presentation) {
    case Presentation::Modal:
      return "UI/AlphaBGBlock";
    case Presentation::Choice:
      return "UI/AlphaBGChoice";
    // Serves Dialog; Board never gets here, since OpenScreen returns before it asks for a
    // backdrop.
    default:
      return "UI/AlphaBG";
  }
}

}  // namespace

Handle<UIGroup> OpenScreen(Presentation presentation, const std::type_info& screen, const UIArgs& args) {
  const std::string path = "UI/" + NameOfType(screen);
  if (presentation == Presentation::Board) return ModMenu::Ins()->Cover({path}, false, args);
  return ModMenu::Ins()->Overlay({BackdropOf(presentation), path}, args);
}

void BackTo(const UIGroup* group) { ModMenu::Ins()->BackTo(group, true); }

}  // namespace UI

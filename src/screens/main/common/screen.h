// What nearly every screen needs: its base class, the common controls, and the three ways to open it. A screen's
// template is "UI/" and the name of its class.
#pragma once

#include "client/tips/show_tip.h"
#include "engine/assets/binder.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui_stack/ui_behaviour.h"

namespace UI {

enum class Presentation { Dialog, Modal, Choice, Board };

Handle<UIGroup> OpenScreen(Presentation presentation, const std::type_info& screen, const UIArgs& args);

// Closes every group above that one.
void BackTo(const UIGroup* group);

// Takes the back key when it is down, for a screen whose group is on top and has no tip or list open, which the key
// closes first. True when the screen should go back.
bool TakeBackKeyFor(const UIBehaviour& screen);

template <class Screen, class... Args>
UIArgs ArgsFor(Args&&... args) {
  if constexpr (std::derived_from<Screen, IUIShowArgs>) {
    return Screen::PackArgs(std::forward<Args>(args)...);
  } else {
    static_assert(sizeof...(Args) == 0, "a screen that takes arguments derives from TakesArgs");
    return {};
  }
}

// Over a backdrop that closes it on a tap or the back key.
template <class Screen, class... Args>
Handle<UIGroup> ShowDialog(Args&&... args) {
  return OpenScreen(Presentation::Dialog, typeid(Screen), ArgsFor<Screen>(std::forward<Args>(args)...));
}

// Over a backdrop that only blocks.
template <class Screen, class... Args>
Handle<UIGroup> ShowModal(Args&&... args) {
  return OpenScreen(Presentation::Modal, typeid(Screen), ArgsFor<Screen>(std::forward<Args>(args)...));
}

// Over a backdrop that ignores taps but hears the back key: for a result whose buttons are a choice, which a stray tap
// beside the dialog must not make for the player.
template <class Screen, class... Args>
Handle<UIGroup> ShowChoice(Args&&... args) {
  return OpenScreen(Presentation::Choice, typeid(Screen), ArgsFor<Screen>(std::forward<Args>(args)...));
}

// As a new page, hiding the one below.
template <class Screen, class... Args>
Handle<UIGroup> ShowBoard(Args&&... args) {
  return OpenScreen(Presentation::Board, typeid(Screen), ArgsFor<Screen>(std::forward<Args>(args)...));
}

}  // namespace UI

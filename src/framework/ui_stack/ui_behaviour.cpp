#include "framework/ui_stack/ui_behaviour.h"

#include "framework/ui_stack/ui_stack.h"

namespace VorqUI {

UIGroup* UIBehaviour::OwnGroup() const {
  const auto* stack = Object().GetComponentInParents<UIStack>();
  return stack ? stack->GroupOf(Object()) : nullptr;
}

bool UIBehaviour::IsOpen() const { return OwnGroup() != nullptr; }

bool UIBehaviour::IsOnTop() const {
  const UIGroup* group = OwnGroup();
  return group && group == group->Stack->Top();
}

void UIBehaviour::Close() {
  if (UIGroup* group = OwnGroup()) group->Stack->Close(*group, true);
}

}  // namespace VorqUI

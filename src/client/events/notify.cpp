/*
 * Carries states upward: an assignment to a node makes its parents recompute theirs from their
 * children, and so on up to the roots.
 */
#include "client/events/notify.h"

#include <algorithm>

namespace GameClient {

void Notify::ChangeValue(bool notify) {
  isNotify = notify;
  if (OnValueChanged) OnValueChanged(notify);
  TellParents();
}

void Notify::SetParent(Notify& node) {
  if (std::ranges::any_of(parentNodes, [&](const Handle<Notify>& parent) { return parent.Get() == &node; })) return;
  parentNodes.emplace_back(&node);
  node.subNodes.emplace_back(this);
  // The new parent takes its state from its children at once, replacing a value set on it
  // directly.
  TellParents();
}

void Notify::OnSubNodeChange() {
  ChangeValue(std::ranges::any_of(subNodes, [](const Handle<Notify>& child) { return child && child->isNotify; }));
}

void Notify::TellParents() {
  // The copy keeps the loop valid if an OnValueChanged handler links another parent to this node.
  for (const Handle<Notify>& parent : std::vector(parentNodes)) {
    if (parent) parent->OnSubNodeChange();
  }
}

}  // namespace GameClient

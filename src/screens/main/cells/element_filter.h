// The six tabs above a list of heroes: all of them, or those of one element. It remembers the tab chosen last.
#pragma once

#include <functional>

#include "client/fwd.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace UI {

class SimpleToggle;

class ElementFilter : public Component {
 public:
  static constexpr int kAll = -1;

  void Bind(Binder& bind) override;

  // Calls `onChanged` at once, and again whenever another tab is chosen.
  void Start(Bound<> onChanged);
  // Back to every element, from the next Start on.
  void Clear() { index = kAll; }
  // Those that the chosen tab lets through, in their order.
  HeroList Apply(const HeroList& heroes) const;

 private:
  Handle<SimpleToggle> toggle;
  int index = kAll;  // Otherwise an AttributeType.
};

}  // namespace UI

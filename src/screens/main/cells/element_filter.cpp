/*
 * Narrows a list of heroes to the element of the chosen tab. The toggle's callback stores the
 * choice in `index`, which Apply reads.
 */
#include "screens/main/cells/element_filter.h"

#include "client/heroes/hero_info.h"
#include "engine/assets/binder.h"
#include "screens/main/common/simple_toggle.h"

namespace UI {

void ElementFilter::Bind(Binder& bind) { bind.Field("toggle", toggle); }

void ElementFilter::Start(Bound<> onChanged) {
  toggle->OnChanged = [this, onChanged = std::move(onChanged)](int chosen) {
    // The choice is stored before the listener runs, so an Apply called from there already uses
    // the new tab.
    index = chosen;
    onChanged();
  };
  // The callback must be in place by now, because the first call comes from here.
  toggle->SetIndexs({kAll, 0, 1, 2, 3, 4}, index);
}

HeroList ElementFilter::Apply(const HeroList& heroes) const {
  HeroList shown = heroes;
  if (index == kAll) return shown;
  std::erase_if(shown, [this](const HeroPtr& hero) { return static_cast<int>(hero->Data->AttributeType) != index; });
  return shown;
}

const ComponentType<ElementFilter> kElementFilter("ElementFilter");

}  // namespace UI

/*
 * Keeps the selection in the group and lets the tabs ask for it. A tap goes to the group, which
 * stores the number, has each tab compare it with its own, and then tells the screen. SetIndexs
 * has to run first, since it gives the tabs their numbers and their group.
 */
#include "screens/main/common/simple_toggle.h"

#include <algorithm>

#include "engine/assets/binder.h"
#include "engine/core/log.h"

namespace UI {

void SimpleToggleItem::Bind(Binder& bind) { bind.Optional("goSelected", goSelected); }

void SimpleToggleItem::OnPointerClick() {
  // A tap on the selected tab is ignored, so the screen hears of changes only from taps on other
  // tabs.
  if (!isSelected && simpleToggle) simpleToggle->OnToggle(Index);
}

void SimpleToggleItem::SetData(int index, SimpleToggle& group) {
  Index = index;
  simpleToggle = group;
  Check();
}

void SimpleToggleItem::Check() {
  isSelected = simpleToggle && simpleToggle->Check(Index);
  if (goSelected) goSelected->SetActive(isSelected);
}

void SimpleToggle::Bind(Binder& bind) {
  if (bind.Field("toggles", toggles)) return;
  for (auto* item : Object().GetComponentsInChildren<SimpleToggleItem>()) toggles.push_back(item);
}

void SimpleToggle::SetIndexs(const std::vector<int>& indexs, int selected) {
  if (indexs.size() != toggles.size()) return Log::Error("数据个数和Item个数不匹配");
  // Stored before the loop, because SetData makes each tab check itself against it.
  nowIndex = selected;
  for (size_t i = 0; i < toggles.size(); ++i) toggles[i]->SetData(indexs[i], *this);
  // With numbers 1, 2, 3 and `selected` 0, no tab lights up and nothing is reported.
  if (std::ranges::count(indexs, selected) > 0) OnToggle(selected);
}

void SimpleToggle::OnToggle(int index) {
  // Set before the handler runs, so that whatever asks Check from there sees the new selection.
  nowIndex = index;
  for (const auto& item : toggles) item->Check();
  if (const auto handler = OnChanged) handler(index);  // A copy, since it may replace itself.
}

const ComponentType<SimpleToggleItem> kSimpleToggleItem("SimpleToggleItem");
const ComponentType<SimpleToggle> kSimpleToggle("SimpleToggle");

}  // namespace UI

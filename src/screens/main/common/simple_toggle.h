// A row of tabs of which exactly one is selected. Each tab stands for a number that the screen gives it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/namespaces.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace UI {

class SimpleToggle;

// What a tab button reports, for tabs that a template wires up itself: whether it is now on, and its name.
class TabBtnEvent : public Event<bool, const std::string&> {};

class SimpleToggleItem : public Component, public PointerHandler {
 public:
  void Bind(Binder& bind) override;
  void OnPointerClick() override;
  void SetData(int index, SimpleToggle& group);
  void Check();

  int Index = 0;

 private:
  Handle<SceneObject> goSelected;
  Handle<SimpleToggle> simpleToggle;
  bool isSelected = false;
};

class SimpleToggle : public Component {
 public:
  // Without `toggles`, the tabs are all those below the object.
  void Bind(Binder& bind) override;

  // One number for each tab, in order. Reports `selected` at once if a tab has it.
  void SetIndexs(const std::vector<int>& indexs, int selected);
  void OnToggle(int index);
  bool Check(int index) const { return index == nowIndex; }

  std::function<void(int)> OnChanged;

 private:
  std::vector<Handle<SimpleToggleItem>> toggles;
  int nowIndex = 0;
};

}  // namespace UI

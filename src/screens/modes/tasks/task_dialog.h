// The list of open tasks, from which completed ones are claimed.
#pragma once

#include "screens/main/common/screen.h"

namespace VorqUI {
class SimpleScroller;
}

namespace UI {

class TaskDialog : public SingleUiBehaviour<TaskDialog> {
 public:
  static void Show() { ShowDialog<TaskDialog>(); }

  void Bind(Binder& bind) override;
  void RefreshData();

 private:
  void OnUIShow(const UIArgs& args) override;

  Handle<SimpleScroller> scroller;
};

}  // namespace UI

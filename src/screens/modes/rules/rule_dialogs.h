// The screens that only explain or show something.
#pragma once

#include <string>

#include "framework/ui_stack/ui_stack.h"
#include "screens/main/common/screen.h"

namespace UI {

// Which elements take more damage, and which less.
class RestraintDilog : public UIBehaviour {
 public:
  static void Show() { ShowDialog<RestraintDilog>(); }
};

// A rule's name is the key of its text. Kit/RuleButton opens it.
class RuleDialog : public UIBehaviour, public TakesArgs<std::string> {
 public:
  static void Show(std::string rule) { ShowDialog<RuleDialog>(std::move(rule)); }

  void Bind(Binder& bind) override { bind.Field("txtTip", txtTip); }

 private:
  void OnUIShowArgs(std::string rule) override { txtTip->SetText(LocalizedUtil::T(rule)); }

  Handle<Text> txtTip;
};

// A view of the five lands.
class WorldBoard : public UIBehaviour {
 public:
  static void Show() { Group = ShowBoard<WorldBoard>(); }

  static inline Handle<UIGroup> Group;
};

}  // namespace UI

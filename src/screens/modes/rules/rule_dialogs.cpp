/*
 * Supplies the button that opens the dialog of the rule named on it, and the component types of
 * the explaining screens.
 */
#include "screens/modes/rules/rule_dialogs.h"

namespace UI {
namespace {

class BtnRule : public Component, public PointerHandler {
 public:
  void Bind(Binder& bind) override {
    // A button without a rule name is reported when it is bound, not when it is first clicked.
    if (!bind.Field("RuleName", RuleName)) bind.Element().Fail("needs RuleName");
  }

 private:
  void OnPointerClick() override { RuleDialog::Show(RuleName); }

  std::string RuleName;
};

const ComponentType<BtnRule> kBtnRule("BtnRule");
const ComponentType<RestraintDilog> kRestraintDilog("RestraintDilog");
const ComponentType<RuleDialog> kRuleDialog("RuleDialog");
const ComponentType<WorldBoard> kWorldBoard("WorldBoard");

}  // namespace
}  // namespace UI

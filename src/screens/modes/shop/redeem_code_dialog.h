// Sends a typed code to the game centre, and credits the coins and diamonds that it grants.
#pragma once

#include <string>

#include "screens/main/common/screen.h"

namespace Engine {
class InputField;
}

namespace UI {

class RedeemCodeDialog : public UIBehaviour {
 public:
  static void Show() { ShowDialog<RedeemCodeDialog>(); }
  void Bind(Binder& bind) override;

 private:
  void BtnOK();
  void GetRedeemReward(const std::string& redeemCode);

  Handle<InputField> inputField;
};

}  // namespace UI

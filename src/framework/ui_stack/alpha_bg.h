// The dim backdrop under a dialog. Only the newest is shown, so that stacked dialogs never dim twice.
#pragma once

#include "framework/ui_stack/ui_behaviour.h"

namespace VorqUI {

class AlphaBG : public UIBehaviour {
 public:
  void OnUIShow(const UIArgs& args) override;
  void OnUIClose() override;
  void OnUIResume(bool fromCover) override;
};

}  // namespace VorqUI

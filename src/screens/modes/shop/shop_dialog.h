// The catalogue of diamonds that are sold for money.
#pragma once

#include "framework/util/simple_scroller.h"
#include "screens/main/common/screen.h"

namespace UI {

class ShopDialog : public UIBehaviour {
 public:
  static void Show();
  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& /*args*/) override { SetDatas(); }
  void SetDatas();

  Handle<SimpleScroller> scroller;
  Handle<SceneObject> goLoading;
};

}  // namespace UI

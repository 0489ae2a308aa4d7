// One piece of equipment. From the bag it can be sold; for a hero it can be put on, taken off or changed.
#pragma once

#include "client/fwd.h"
#include "screens/main/common/screen.h"

namespace UI {

class EquipSheet;

class EquipInfoDialog : public UIBehaviour, public TakesArgs<EquipPtr, HeroPtr> {
 public:
  static void Show(EquipPtr piece, HeroPtr hero = nullptr) { ShowDialog<EquipInfoDialog>(piece, hero); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(EquipPtr piece, HeroPtr hero) override;
  void OnSellClick();
  void OnEquipClick();
  void OnUnEquipClick();
  void OnChangeEquipClick();

  Handle<EquipSheet> sheet;
  Handle<SceneObject> goBtnParent, goEquip, goUnEquip, goSell, goChange;
  Handle<Text> txtSell;
  EquipPtr info;
  HeroPtr heroInfo;
};

}  // namespace UI

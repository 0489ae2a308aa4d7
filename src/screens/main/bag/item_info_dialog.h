// A stack of items, with a stepper for how many to use. Items that are not the player's yet are only described.
#pragma once

#include "screens/main/cells/bag_item.h"

namespace GameClient {
struct ItemReward;
}

namespace UI {

class ItemInfoDialog : public UIBehaviour, public TakesArgs<BagItemPtr> {
 public:
  static void Show(BagItemPtr stack) { ShowDialog<ItemInfoDialog>(stack); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(BagItemPtr stack) override;
  void RefreshAmount();
  void Choose(int newAmount);
  void OnUsed(bool success, const ItemReward& reward);

  void BtnSubOne() { Choose(useAmount - 1); }
  void BtnSubTen() { Choose(useAmount - 10); }
  void BtnAddOne();
  void BtnMax() { Choose(amount); }
  void BtnUse();

  Handle<BagItem> bagItem;
  Handle<Text> txtTitle, txtDesc, txtAmount;
  Handle<SceneObject> goStepper, goUse;
  BagItemPtr bagItemInfo;
  int useAmount = 1;
  int amount = 0;  // The most that can be used.
};

}  // namespace UI

/*
 * Describes a stack and, when the bag really holds it, lets the player choose how many to use. The
 * stepper buttons go through Choose, which redraws through RefreshAmount. BtnUse sends the choice
 * to the stack, and the answer comes back in OnUsed, which updates the bag page and opens the
 * dialogs for what was won.
 */
#include "screens/main/bag/item_info_dialog.h"

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "screens/main/bag/bag_page.h"
#include "screens/main/bag/equip_info_dialog.h"
#include "screens/modes/results/result_dialogs.h"

namespace UI {

void ItemInfoDialog::Bind(Binder& bind) {
  bind.Field("BagItem", bagItem);
  bind.Field("txtTitle", txtTitle);
  bind.Field("txtDesc", txtDesc);
  bind.Field("txtAmount", txtAmount);
  bind.Field("goStepper", goStepper);
  bind.Field("goUse", goUse);
  bind.Action("BtnSubOne", &ItemInfoDialog::BtnSubOne);
  bind.Action("BtnSubTen", &ItemInfoDialog::BtnSubTen);
  bind.Action("BtnAddOne", &ItemInfoDialog::BtnAddOne);
  bind.Action("BtnMax", &ItemInfoDialog::BtnMax);
  bind.Action("BtnUse", &ItemInfoDialog::BtnUse);
}

void ItemInfoDialog::OnUIShowArgs(BagItemPtr stack) {
  bagItemInfo = std::move(stack);
  const ItemData& item = *bagItemInfo->ItemData;
  txtTitle->SetText(item.Name);
  txtDesc->SetText(item.Desc);
  // Using the picture of a reward would pay it a second time.
  const bool isOwned = Client::Ins()->Bag->FindItemByID(item.ID) == bagItemInfo;
  goStepper->SetActive(isOwned);
  goUse->SetActive(isOwned);
  RefreshAmount();
}

void ItemInfoDialog::RefreshAmount() {
  bagItem->SetData(bagItemInfo);
  amount = bagItemInfo->SoulStoneAmount();
  // With nothing left to use, the choice falls to 0, which also makes BtnUse do nothing.
  if (amount <= 0) useAmount = 0;
  txtAmount->SetText(Format("{0}/{1}", useAmount, amount));
}

void ItemInfoDialog::Choose(int newAmount) {
  // A step below zero is ignored, not cut to zero: at 7, BtnSubTen asks for -3 and the choice
  // stays 7.
  if (newAmount < 0) return;
  useAmount = newAmount;
  RefreshAmount();
}

void ItemInfoDialog::BtnAddOne() {
  // Choose checks only the lower bound, so the upper one is kept here: at 5 of 5 a tap changes
  // nothing.
  if (useAmount < amount) Choose(useAmount + 1);
}

void ItemInfoDialog::BtnUse() {
  if (useAmount > 0) bagItemInfo->Use(useAmount, std::bind_front(&ItemInfoDialog::OnUsed, this));
}

void ItemInfoDialog::OnUsed(bool success, const ItemReward& reward) {
  if (!success) return ShowTip("UI_ITEMINFODIALOG");
  // Reads the amount again after the use; the test for closing below depends on it.
  RefreshAmount();
  if (BagPage::Ins()) BagPage::Ins()->Refresh();
  if (amount <= 0) Close();
  if (!reward.Heroes.empty()) GetHeroRewardDialog::Show(reward.Heroes);
  // One piece opens on its own sheet, where it can be sold at once; several show side by side.
  if (reward.Pieces.size() == 1) EquipInfoDialog::Show(reward.Pieces.front());
  if (reward.Pieces.size() > 1) GetRewardDialog::Show({reward.Pieces.begin(), reward.Pieces.end()});
}

const ComponentType<ItemInfoDialog> kItemInfoDialog("ItemInfoDialog");

}  // namespace UI

/*
 * Draws one bag entry in a cell and opens the matching dialog at a tap. Both forms of SetData end
 * in Refresh, which sets the frame by grade and then chooses the layout for a piece or a stack. A
 * cell can be given one kind after the other, so both layouts set the visibility of tip, count and
 * slider.
 */
#include "screens/main/cells/bag_item.h"

#include "client/bag/bag_module.h"
#include "client/equipment/equip_info.h"
#include "screens/main/bag/equip_info_dialog.h"
#include "screens/main/bag/item_info_dialog.h"

namespace UI {

void BagItem::Bind(Binder& bind) {
  bind.Field("imgFrame", imgFrame);
  bind.Field("imgIcon", imgIcon);
  bind.Field("txtTip", txtTip);
  bind.Field("txtCount", txtCount);
  bind.Field("goSlider", goSlider);
  bind.Field("imgProgress", imgProgress);
  bind.Field("txtSoulStoneProgress", txtSoulStoneProgress);
  bind.Field("CanClick", CanClick);
}

void BagItem::SetData(BagItemPtr entry) {
  ItemInfo = std::move(entry);
  Refresh();
}

// The amount is wrapped in an entry of its own, so rewards and goods are drawn by the same code as
// the bag.
void BagItem::SetData(const ItemAmount& items) { SetData(std::make_shared<BagItemInfo>(items)); }

void BagItem::Refresh() {
  // Without an entry the cell keeps its last picture, and taps are ignored.
  if (!ItemInfo) return;
  imgFrame->SetSprite(Format("Grade/{0}", ItemInfo->Grade()));
  if (ItemInfo->Piece) {
    ShowPiece(*ItemInfo->Piece);
  } else {
    ShowStack(*ItemInfo);
  }
}

void BagItem::ShowPiece(const EquipInfo& piece) {
  imgIcon->SetSprite(Format("Equip/{0}", piece.Data->Icon));
  // The tip's parent is switched, so whatever else lies under it goes too.
  txtTip->Object().Parent()->SetActive(false);
  // For a piece the count field shows its level.
  txtCount->SetText(piece.EquipLevel);
  txtCount->Object().SetActive(true);
  goSlider->SetActive(false);
}

void BagItem::ShowStack(const BagItemInfo& stack) {
  const ItemData& item = *stack.ItemData;
  const bool isSoulStone = item.ItemType == ItemType::SoulStone;
  imgIcon->SetSprite("Items/" + item.IconName);
  txtTip->SetText(item.ShortTip);
  txtTip->Object().Parent()->SetActive(!item.ShortTip.empty());
  txtCount->SetText(stack.Amount);
  // Soul stones hide their count while SoulStoneAmount is 0, and the slider shows progress
  // instead.
  txtCount->Object().SetActive(!isSoulStone || stack.SoulStoneAmount() > 0);
  goSlider->SetActive(isSoulStone && stack.Amount > 0);
  if (!isSoulStone) return;
  // The cast precedes the division to keep the fraction: if 60 were needed, 30 would fill half.
  // The value is not capped here.
  imgProgress->FillAmount = static_cast<float>(stack.Amount) / BagModule::SoulStoneHeroAmount;
  txtSoulStoneProgress->SetText(Format("{0}/{1}", stack.Amount, BagModule::SoulStoneHeroAmount));
}

void BagItem::OnPointerClick() {
  if (!ItemInfo) return;
  // The cell handles the tap itself, so it also has to play the button sound.
  Button::ClickSound().Invoke();
  ItemInfo->Piece ? EquipInfoDialog::Show(ItemInfo->Piece) : ItemInfoDialog::Show(ItemInfo);
}

const ComponentType<BagItem> kBagItem("BagItem");

}  // namespace UI

/*
 * Fills a reward cell from either kind of reward, an item amount or a piece of equipment. Each
 * path switches both views, so a cell that held the other kind before shows nothing of it.
 */
#include "screens/modes/idle/hook_item.h"

#include "client/util/s_utility.h"

namespace UI {

void HookItem::Bind(Binder& bind) {
  bind.Field("goCoin", goCoin);
  bind.Field("goExp", goExp);
  bind.Field("goDiamond", goDiamond);
  bind.Field("goNomal", goNomal);
  bind.Field("txtCount", txtCount);
  bind.Field("goEquip", goEquip);
}

void HookItem::UpdateCell(const SimpleViewHolder&, const HookReward& reward) {
  if (const auto* piece = std::get_if<EquipPtr>(&reward)) return SetEquipInfo(*piece);
  // The other alternative has been ruled out above, so this get cannot throw.
  SetItemData(std::get<ItemAmount>(reward));
}

void HookItem::SetItemData(const ItemAmount& item) {
  goEquip->Object().SetActive(false);
  goNomal->SetActive(true);
  // At most one icon is lit, since an item has a single type.
  goCoin->SetActive(item.Data->ItemType == ItemType::RewardCoin);
  goExp->SetActive(item.Data->ItemType == ItemType::RewardExp);
  goDiamond->SetActive(item.Data->ItemType == ItemType::RewardDiamond);
  txtCount->SetText(SUtility::Kit_FormatBigNum(item.Amount, 2));
}

void HookItem::SetEquipInfo(EquipPtr piece) {
  goEquip->Object().SetActive(true);
  goNomal->SetActive(false);
  goEquip->SetData(std::move(piece));
}

const ComponentType<HookItem> kHookItem("HookItem");

}  // namespace UI

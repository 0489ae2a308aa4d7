/*
 * Lets a hero pick a piece for one slot, and holds the shared way back to the hero's board. The
 * dialog keeps the hero and fills the scroller; each cell shows a piece and sends its taps to the
 * dialog through Ins(). Equip and Exchange both change the hero first and then call
 * ReturnToDressedHero, so the board redraws from the new state.
 */
#include "screens/main/bag/select_equip_dialog.h"

#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/hero_info.h"
#include "client/util/s_utility.h"
#include "framework/ui_stack/ui_stack.h"
#include "screens/main/bag/equip_info_dialog.h"
#include "screens/main/cells/hero_item.h"
#include "screens/main/heroes/hero_detail_board.h"

namespace UI {

void ReturnToDressedHero() {
  // Fires before the check for a board, so listeners hear of the change even when there is nothing
  // to go back to.
  HeroDetailBoard::EventOnHeroDetailEquipRefresh.Trigger();
  // Going back to a board that is not there would close the main board too.
  if (HeroDetailBoard::Group) BackTo(HeroDetailBoard::Group.Get());
}

void SelectEquipDialog::Show(EquipType equipType, const HeroPtr& heroInfo) {
  // The hero must not be null, as its data is read before any dialog opens.
  if (!Client::Ins()->Equip->CanEquip(heroInfo->Data->MainEquipType, equipType)) return ShowTip("UI_SELECTEQUIPDIALOG");
  ShowDialog<SelectEquipDialog>(equipType, heroInfo);
}

void SelectEquipDialog::OnUIShowArgs(EquipType equipType, HeroPtr hero) {
  // Set before the list is filled, because UpdateCell compares the wearer of its piece with this
  // hero.
  HeroInfo = std::move(hero);
  scroller->SetDatas(Client::Ins()->Equip->GetMyEquipsByType(HeroInfo->Data->MainEquipType, equipType));
}

void SelectEquipDialog::Equip(const EquipPtr& piece) {
  HeroInfo->Equip(piece);
  ReturnToDressedHero();
}

void SelectEquipDialog::Exchange(const EquipPtr& piece) {
  HeroInfo->ExchangeEquip(piece);
  ReturnToDressedHero();
}

void SelectEquipDialog::OnEquipItemClick(const EquipPtr& piece) { EquipInfoDialog::Show(piece, HeroInfo); }

void SelectEquipItem::Bind(Binder& bind) {
  bind.Field("txtCombat", txtCombat);
  bind.Field("txtName", txtName);
  bind.Field("goEquip", goEquip);
  bind.Field("goExchange", goExchange);
  bind.Field("EquipItem", equipItem);
  bind.Field("HeroItem", heroItem);
  bind.Action("BtnEquip", &SelectEquipItem::BtnEquip);
  bind.Action("BtnExchange", &SelectEquipItem::BtnExchange);
  bind.Action("BtnInfo", &SelectEquipItem::BtnInfo);
}

void SelectEquipItem::UpdateCell(const SimpleViewHolder& /*holder*/, const EquipPtr& piece) {
  equipInfo = piece;
  equipItem->SetData(piece);
  txtCombat->SetText(SUtility::Kit_FormatBigNum(piece->Score(), 2));
  txtName->SetText(piece->Data->Name);
  const HeroPtr wearer = piece->Hero();
  // An unworn piece offers goEquip and one worn by another hero offers goExchange; a piece this
  // hero already wears offers neither.
  goEquip->SetActive(!wearer);
  goExchange->SetActive(wearer && wearer != SelectEquipDialog::Ins()->HeroInfo);
  heroItem->Object().SetActive(wearer != nullptr);
  if (wearer) heroItem->SetData(wearer);
}

const ComponentType<SelectEquipDialog> kSelectEquipDialog("SelectEquipDialog");
const ComponentType<SelectEquipItem> kSelectEquipItem("SelectEquipItem");

}  // namespace UI

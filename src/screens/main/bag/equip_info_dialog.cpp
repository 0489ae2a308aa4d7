/*
 * Shows one piece and offers the actions that suit who wears it and for whom the dialog was
 * opened. OnUIShowArgs stores the piece and the hero, and the click handlers act on that stored
 * pair. Selling pays coins and refreshes the bag page, while dressing goes back to the hero's
 * board.
 */
#include "screens/main/bag/equip_info_dialog.h"

#include "client/client.h"
#include "client/equipment/equip_info.h"
#include "client/heroes/hero_info.h"
#include "client/player/player_module.h"
#include "client/util/s_utility.h"
#include "client/util/saturate.h"
#include "screens/main/bag/bag_page.h"
#include "screens/main/bag/select_equip_dialog.h"
#include "screens/main/cells/equip_sheet.h"
#include "screens/main/heroes/hero_detail_board.h"

namespace UI {

void EquipInfoDialog::Bind(Binder& bind) {
  bind.Field("Sheet", sheet);
  bind.Field("goBtnParent", goBtnParent);
  bind.Field("goEquip", goEquip);
  bind.Field("goUnEquip", goUnEquip);
  bind.Field("goSell", goSell);
  bind.Field("goChange", goChange);
  bind.Field("txtSell", txtSell);
  bind.Action("OnSellClick", &EquipInfoDialog::OnSellClick);
  bind.Action("OnEquipClick", &EquipInfoDialog::OnEquipClick);
  bind.Action("OnUnEquipClick", &EquipInfoDialog::OnUnEquipClick);
  bind.Action("OnChangeEquipClick", &EquipInfoDialog::OnChangeEquipClick);
}

void EquipInfoDialog::OnUIShowArgs(EquipPtr piece, HeroPtr hero) {
  info = std::move(piece);
  heroInfo = std::move(hero);
  sheet->SetData(info);
  txtSell->SetText(LocalizedUtil::T("UI_EQUIPINFODIALOG_SELL", SUtility::Kit_FormatBigNum(info->SalePrice(), 2)));

  const HeroPtr wearer = info->Hero();
  // Without a hero only selling can be offered, and only from the bag. With one, an unworn piece
  // offers goEquip, and a piece this hero wears offers goUnEquip and goChange.
  goSell->SetActive(!heroInfo && info->IsInBag());
  goEquip->SetActive(heroInfo && !wearer);
  goUnEquip->SetActive(heroInfo && wearer);
  goChange->SetActive(heroInfo && wearer == heroInfo);
  // Must come last, as it reads the state just given to goSell.
  goBtnParent->SetActive(heroInfo || goSell->IsActive());
}

void EquipInfoDialog::OnSellClick() {
  Close();
  // Coins are paid only when Sell reports success; the dialog closes either way.
  if (info->Sell()) Client::Ins()->Player->AddCoin(info->SalePrice(), true);
  if (BagPage::Ins()) BagPage::Ins()->Refresh();
}

void EquipInfoDialog::OnEquipClick() {
  heroInfo->Equip(info);
  ReturnToDressedHero();
}

void EquipInfoDialog::OnUnEquipClick() {
  heroInfo->UnEquip(info);
  // Closes this dialog alone, so the board is told here and not through ReturnToDressedHero.
  HeroDetailBoard::EventOnHeroDetailEquipRefresh.Trigger();
  Close();
}

void EquipInfoDialog::OnChangeEquipClick() { SelectEquipDialog::Show(info->Pos(), heroInfo); }

const ComponentType<EquipInfoDialog> kEquipInfoDialog("EquipInfoDialog");

}  // namespace UI

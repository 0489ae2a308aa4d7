/*
 * Runs two kinds of purchase dialog. SlotBuyDialog checks the slot, takes the payment and has it
 * deliver, while its subclasses only draw the goods. ItemBuyDialog shows what it is given and
 * leaves the purchase to its caller's action. PriceTag and ItemSheet are plain members, so the
 * dialog that holds one must bind it in its own Bind.
 */
#include "screens/modes/shop/buy_dialogs.h"

#include "modes/shop/shop_module.h"
#include "screens/main/cells/bag_item.h"
#include "screens/main/cells/equip_sheet.h"

namespace UI {

void PriceTag::Bind(Binder& bind) {
  bind.Field("txtCost", txtCost);
  bind.Field("goCoin", goCoin);
  bind.Field("goDiamond", goDiamond);
}

void PriceTag::Show(int price, CurrencyType currency) {
  txtCost->SetText(price);
  // A currency that is neither coin nor diamond, such as Ads, leaves both icons off.
  goCoin->SetActive(currency == CurrencyType::Coin);
  goDiamond->SetActive(currency == CurrencyType::Diamond);
}

void PriceTag::Show(const ShopInfo& slot) {
  // Indexed by the shop's currency number: 0 is Coin, 1 Diamond, 2 Ads. The order has to match the
  // shop's, and at() throws for a number beyond the list.
  constexpr std::array kByShopCurrency{CurrencyType::Coin, CurrencyType::Diamond, CurrencyType::Ads};
  Show(slot.Price(), kByShopCurrency.at(static_cast<size_t>(slot.ShopData->CurrencyType)));
}

void ItemSheet::Bind(Binder& bind) {
  bind.Field("BagItem", bagItem);
  bind.Field("txtName", txtName);
  bind.Field("txtDesc", txtDesc);
}

void ItemSheet::Show(const ItemAmount& items) {
  bagItem->SetData(items);
  txtName->SetText(items.Data->Name);
  txtDesc->SetText(items.Data->Desc);
}

void SlotBuyDialog::Bind(Binder& bind) {
  price.Bind(bind);
  bind.Action("BtnBuy", &SlotBuyDialog::BtnBuy);
}

void SlotBuyDialog::OnUIShowArgs(Handle<ShopInfo> slot) {
  shopInfo = slot;
  // Kept so that BtnBuy can tell whether the slot still holds the piece on show.
  shownPiece = slot->EquipInfo;
  price.Show(*slot);
  ShowGoods(*slot);
}

void SlotBuyDialog::BtnBuy() {
  // Midnight has put another piece, at another price, into the slot: show that one before selling it.
  if (shopInfo->EquipInfo != shownPiece) return OnUIShowArgs(shopInfo);
  // A sold-out slot is never asked to take payment, and Buy is reached only after Pay has
  // succeeded.
  if (shopInfo->SellOut || !shopInfo->Pay()) return;
  shopInfo->Buy();
  ShowTip("UI_EQUIPSHOPDIALOG");
  Close();
}

void EquipShopDialog::Bind(Binder& bind) {
  // This override hides the base version, so without the call the price and the buy button would
  // stay unbound.
  SlotBuyDialog::Bind(bind);
  bind.Field("sheet", sheet);
}

void EquipShopDialog::ShowGoods(const ShopInfo& slot) { sheet->SetData(slot.EquipInfo); }

void ItemShopBuyDialog::Bind(Binder& bind) {
  SlotBuyDialog::Bind(bind);
  sheet.Bind(bind);
}

void ItemShopBuyDialog::ShowGoods(const ShopInfo& slot) { sheet.Show(slot.ShopData->Goods()); }

void ItemBuyDialog::Bind(Binder& bind) {
  price.Bind(bind);
  sheet.Bind(bind);
  bind.Action("BtnBuy", &ItemBuyDialog::BtnBuy);
}

void ItemBuyDialog::OnUIShowArgs(ItemAmount items, int cost, CurrencyType currency, Bound<> onBuy) {
  sheet.Show(items);
  price.Show(cost, currency);
  action = std::move(onBuy);
}

void ItemBuyDialog::BtnBuy() {
  Close();
  // The member is emptied before the action runs, so a second click cannot buy again, and a new
  // action set meanwhile is not wiped.
  std::exchange(action, {})();
}

const ComponentType<EquipShopDialog> kEquipShopDialog("EquipShopDialog");
const ComponentType<ItemShopBuyDialog> kItemShopBuyDialog("ItemShopBuyDialog");
const ComponentType<ItemBuyDialog> kItemBuyDialog("ItemBuyDialog");

}  // namespace UI

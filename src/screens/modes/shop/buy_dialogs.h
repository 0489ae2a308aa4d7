// The dialogs that confirm a purchase.
#pragma once

#include <functional>

#include "client/bag/item_data.h"
#include "client/player/currency_type.h"
#include "screens/main/common/screen.h"

namespace GameClient {
class ShopInfo;
}

namespace UI {

class BagItem;
class EquipSheet;

// A number beside a coin or a diamond.
class PriceTag {
 public:
  void Bind(Binder& bind);
  void Show(int price, CurrencyType currency);
  void Show(const ShopInfo& slot);

 private:
  Handle<Text> txtCost;
  Handle<SceneObject> goCoin, goDiamond;
};

// An item's icon, name and description.
class ItemSheet {
 public:
  void Bind(Binder& bind);
  void Show(const ItemAmount& items);

 private:
  Handle<BagItem> bagItem;
  Handle<Text> txtName, txtDesc;
};

// Takes the price of a slot of the daily shop and has it deliver. It stays open when the player cannot pay.
class SlotBuyDialog : public UIBehaviour, public TakesArgs<Handle<ShopInfo>> {
 public:
  void Bind(Binder& bind) override;

 protected:
  virtual void ShowGoods(const ShopInfo& slot) = 0;

 private:
  void OnUIShowArgs(Handle<ShopInfo> slot) override;
  void BtnBuy();

  PriceTag price;
  Handle<ShopInfo> shopInfo;
  EquipPtr shownPiece;
};

class EquipShopDialog : public SlotBuyDialog {
 public:
  static void Show(Handle<ShopInfo> slot) { ShowDialog<EquipShopDialog>(slot); }
  void Bind(Binder& bind) override;

 private:
  void ShowGoods(const ShopInfo& slot) override;

  Handle<EquipSheet> sheet;
};

class ItemShopBuyDialog : public SlotBuyDialog {
 public:
  static void Show(Handle<ShopInfo> slot) { ShowDialog<ItemShopBuyDialog>(slot); }
  void Bind(Binder& bind) override;

 private:
  void ShowGoods(const ShopInfo& slot) override;

  ItemSheet sheet;
};

// Spends nothing itself: once confirmed it closes, and the action does the paying and the delivering.
class ItemBuyDialog : public UIBehaviour, public TakesArgs<ItemAmount, int, CurrencyType, Bound<>> {
 public:
  static void Show(const ItemAmount& items, int cost, CurrencyType currency, Bound<> action) {
    ShowDialog<ItemBuyDialog>(items, cost, currency, std::move(action));
  }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(ItemAmount items, int cost, CurrencyType currency, Bound<> onBuy) override;
  void BtnBuy();

  PriceTag price;
  ItemSheet sheet;
  Bound<> action;
};

}  // namespace UI

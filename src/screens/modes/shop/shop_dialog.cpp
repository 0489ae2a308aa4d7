/*
 * Lists the products on sale and credits the diamonds bought. SetDatas asks the purchase module
 * for an update, and the answer fills the scroller with ShopItem cells. A click on a cell opens
 * the waiting dialog and starts the purchase, whose reply goes to Deliver. That reply belongs to
 * the client, not to the cell, so the credit does not depend on the shop staying open.
 */
#include "screens/modes/shop/shop_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/client.h"
#include "client/player/player_module.h"
#include "client/start/mod_menu.h"
#include "framework/localisation/localization.h"
#include "framework/util/format.h"
#include "platform/purchases/iap_module.h"
#include "screens/main/board/coin_diamond.h"
#include "screens/main/common/common_dialog.h"

namespace UI {
namespace {

// A cell shows the amount of the last diamond entry among its goods, even when that entry is empty.
int ShownDiamonds(const JArray& goods) {
  int amount = 0;
  for (const JToken& item : goods) {
    // Assigned, not added: entries of 60 and then 10 diamonds show x10. Without a diamond entry
    // the cell shows x0.
    if (item[0].OptInteger(-1) == static_cast<int>(IAPItemType::Diamond)) amount = IAPModule::AmountOf(item);
  }
  return amount;
}

void Deliver(Handle<WaitingDialog> waiting, const std::optional<JArray>& goods) {
  if (waiting) waiting->Close();
  // Missing goods, an empty list and a list whose amounts are all zero end alike: a tip, and
  // nothing credited.
  if (!goods || std::ranges::none_of(*goods, IAPModule::AmountOf)) return ShowTip("UI_SHOPITEM_BTNCONSUMABLE");
  Client::Ins()->Player->AddDiamond(IAPModule::DiamondsIn(*goods), true);
  ShowTip("UI_COMPOSEPAGE_GETEMPTYGRID");
  CoinDiamond::Burst(CurrencyType::Diamond);
}

class ShopItem : public SimpleCellView<ProductPtr> {
 public:
  void Bind(Binder& bind) override {
    bind.Field("imgIcon", imgIcon);
    bind.Field("txtDiamond", txtDiamond);
    bind.Field("txtPrice", txtPrice);
    bind.Action("BtnConsumable", &ShopItem::BtnConsumable);
  }

  void UpdateCell(const SimpleViewHolder& /*holder*/, const ProductPtr& product) override {
    // Kept for BtnConsumable, which buys whatever product the cell was last filled with.
    data = product;
    // The catalogue may name a picture that this version lacks.
    const std::string picture = "Items/" + data->ImgName;
    imgIcon->SetSprite(Sprite::Find(picture) ? picture : "Items/Diamond");
    // Comes after the sprite is set, since the size is taken from that picture.
    imgIcon->SetNativeSize();
    txtDiamond->SetText(fmt::format("x{}", ShownDiamonds(data->Goods)));
    // The language of the game picks the price: zh shows CNPrice, any other language USPrice.
    const bool inYuan = Localization::Language() == LanguageEnum::zh;
    txtPrice->SetText(inYuan ? LocalizedUtil::T("UI_SHOPITEM_PRICE_CNY", ToText(data->CNPrice))
                             : LocalizedUtil::T("UI_SHOPITEM_PRICE_USD", ToText(data->USPrice)));
  }

 private:
  void BtnConsumable() {
    // Shown before Ins() is read below, so that Deliver gets the handle of this waiting dialog to
    // close.
    WaitingDialog::Show();
    data->Consumable({*Client::Ins(), std::bind_front(Deliver, WaitingDialog::Ins())}, false);
  }

  ProductPtr data;
  Handle<Image> imgIcon;
  Handle<Text> txtDiamond, txtPrice;
};

}  // namespace

void ShopDialog::Show() { ModMenu::Ins()->Overlay({"UI/AlphaBGBlock", "UI/Menu/ShopDialog"}); }

void ShopDialog::Bind(Binder& bind) {
  bind.Field("scroller", scroller);
  bind.Field("goLoading", goLoading);
}

void ShopDialog::SetDatas() {
  // Bound to the dialog, unlike a purchase, because this answer only fills the dialog's own list.
  Client::Ins()->IAP->UpdateProducts(Bound<>(*this, [this] {
    std::vector<ProductPtr> products = Client::Ins()->IAP->GetProductList();
    // Works on a local copy, so the products dropped here stay in the module's list.
    std::erase_if(products, [](const ProductPtr& product) { return product->Type == IAPProductType::NonConsumable; });
    goLoading->SetActive(false);
    scroller->Object().SetActive(true);
    scroller->SetDatas(std::move(products));
  }));
}

const ComponentType<ShopItem> kShopItem("ShopItem");
const ComponentType<ShopDialog> kShopDialog("ShopDialog");

}  // namespace UI

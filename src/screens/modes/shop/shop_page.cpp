/*
 * Shows the daily shop's offers with a countdown, and restocks them early for diamonds or for a
 * watched video. The page fills its cells from the offers that ShopModule holds, and registers for
 * OffersChanged so that a change of stock redraws them. The refresh dialog works on that same
 * module and doesn't call the page.
 */
#include "screens/modes/shop/shop_page.h"

#include "client/bag/bag_item_info.h"
#include "client/client.h"
#include "client/player/player_module.h"
#include "client/util/s_utility.h"
#include "client/util/saturate.h"
#include "modes/shop/shop_module.h"
#include "screens/main/cells/bag_item.h"
#include "screens/modes/shop/buy_dialogs.h"
#include "screens/modes/shop/shop_dialog.h"

namespace UI {
namespace {

ShopModule& Shop() { return *Client::Ins()->Shop; }

void Restock() {
  Shop().RefreshShop();
  ShowTip("UI_SHOPREFRESHDIALOG_1");
}

}  // namespace

// One offer on the shelves.
class ShopInfoItem : public Component {
 public:
  void Bind(Binder& bind) override {
    price.Bind(bind);
    bind.Field("icon", icon);
    bind.Field("goSlider", goSlider);
    bind.Field("goSoldOut", goSoldOut);
    bind.Action("OnClick", &ShopInfoItem::OnClick);
  }

  void SetData(ShopInfo& slot) {
    shopInfo = slot;
    if (slot.EquipInfo) {
      icon->SetData(std::make_shared<BagItemInfo>(slot.EquipInfo));
    } else {
      // An offer without EquipInfo is shown as one piece of its item. OnClick makes the same
      // choice, so that picture and purchase dialog agree.
      icon->SetData(ItemAmount(slot.ShopData->ItemID, 1));
    }
    price.Show(slot);
    goSoldOut->SetActive(slot.SellOut);
    goSlider->SetActive(false);
  }

 private:
  void OnClick() {
    if (shopInfo->SellOut) return ShowTip("UI_SHOPINFOITEM");
    shopInfo->EquipInfo ? EquipShopDialog::Show(shopInfo) : ItemShopBuyDialog::Show(shopInfo);
  }

  PriceTag price;
  Handle<BagItem> icon;
  Handle<SceneObject> goSlider, goSoldOut;
  Handle<ShopInfo> shopInfo;
};

void ShopPage::Bind(Binder& bind) {
  bind.Field("txtRefreshTime", txtRefreshTime);
  bind.Field("ShopInfoItems", shopInfoItems);
  bind.Field("goDiamonds", goDiamonds);
  bind.Action("BtnDiamonds", &ShopPage::BtnDiamonds);
  bind.Action("BtnRefresh", &ShopPage::BtnRefresh);
}

void ShopPage::OnCreate() { ShopModule::OffersChanged.Register(this, &ShopPage::Refresh); }

void ShopPage::Refresh() {
  goDiamonds->SetActive(Client::Ins()->Config.SupportIAP);
  // The cells set the count: offers beyond them stay unshown, while too few offers make at() throw
  // instead of reading past the end.
  for (size_t i = 0; i < shopInfoItems.size(); ++i) shopInfoItems[i]->SetData(*Shop().ShopInfos.at(i));
}

void ShopPage::OnUpdate() {
  // The added second makes this the time to midnight: at 23:59:50 it is 10, and in the day's last
  // second 1.
  const int64_t left = SUtility::Stamp_Today_23_59_59() - SUtility::Stamp_NowDateTime() + 1;
  // The new value is stored and the old one compared, so the text is rebuilt once a second and not
  // in each frame.
  if (std::exchange(shownSecondsLeft, left) == left) return;
  txtRefreshTime->SetText(LocalizedUtil::T("UI_SHOPPAGE", SUtility::Kit_NumToTime(static_cast<float>(left))));
}

void ShopPage::BtnDiamonds() { ShopDialog::Show(); }

void ShopPage::BtnRefresh() { ShopRefreshDialog::Show(); }

void ShopRefreshDialog::Bind(Binder& bind) {
  bind.Field("txtContet", txtContet);
  bind.Field("txtDiamond", txtDiamond);
  bind.Field("txtCost", txtCost);
  bind.Action("BtnDiamondRefresh", &ShopRefreshDialog::BtnDiamondRefresh);
  bind.Action("BtnADRefresh", &ShopRefreshDialog::BtnADRefresh);
}

void ShopRefreshDialog::OnUIShow(const UIArgs& /*args*/) {
  txtContet->SetText(LocalizedUtil::T("UI_SHOPREFRESHDIALOG", Shop().RefreshCost()));
  txtDiamond->SetText(Client::Ins()->Player->Diamond());
  txtCost->SetText(Shop().RefreshCost());
}

// While a video for a free restock plays, the paid one waits: the video's restock would replace the goods just paid
// for before the player saw them.
void ShopRefreshDialog::BtnDiamondRefresh() {
  // UseDiamond stands last because it spends: the checks before it must pass first, and when it
  // returns false nothing is counted or restocked.
  if (!IsOpen() || video.IsPending() || !Client::Ins()->Player->UseDiamond(Shop().RefreshCost())) return;
  // The sum stops at the type's limit instead of overflowing.
  Shop().TodayRefreshTimes = SaturatedSum(Shop().TodayRefreshTimes, 1);
  Restock();
  Close();
}

// The free way shares Restock with the paid one, but takes no diamonds and leaves
// TodayRefreshTimes alone here.
void ShopRefreshDialog::BtnADRefresh() { video.Show(Restock, {*this, &ShopRefreshDialog::Close}); }

const ComponentType<ShopInfoItem> kShopInfoItem("ShopInfoItem");
const ComponentType<ShopPage> kShopPage("ShopPage");
const ComponentType<ShopRefreshDialog> kShopRefreshDialog("ShopRefreshDialog");

}  // namespace UI

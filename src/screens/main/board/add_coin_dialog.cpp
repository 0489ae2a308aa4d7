/*
 * Sells one helping of coins for diamonds or for a watched video. Both ways end in Pay, which adds
 * the coins, plays the burst and triggers GetADCoins, so they differ only in the price and the
 * multiplier.
 */
#include "screens/main/board/add_coin_dialog.h"

#include "client/client.h"
#include "client/player/player_module.h"
#include "client/util/s_utility.h"
#include "client/util/saturate.h"
#include "platform/analytics/analytcs_module.h"
#include "screens/main/board/coin_diamond.h"

namespace UI {
namespace {

constexpr int kVideoMultiplier = 2;

void Pay(int multiplier) {
  PlayerModule& player = *Client::Ins()->Player;
  // With a reward of 500, multiplier 1 pays 500 and 2 pays 1000.
  player.AddCoin(SaturatedProduct(player.GetAddCoinReward(), multiplier), true);
  CoinDiamond::Burst(CurrencyType::Coin);
  PlayerModule::GetADCoins.Trigger();
}

}  // namespace

void AddCoinDialog::Bind(Binder& bind) {
  bind.Field("txtCost", txtCost);
  bind.Field("txtReward", txtReward);
  bind.Action("BtnNormal", &AddCoinDialog::BtnNormal);
  bind.Action("BtnAds", &AddCoinDialog::BtnAds);
}

void AddCoinDialog::OnUIShow(const UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  txtCost->SetText(COST);
  txtReward->SetText(SUtility::Kit_FormatBigNum(Client::Ins()->Player->GetAddCoinReward(), 2));
}

// The offer is taken once: while its video plays, it cannot also be bought.
void AddCoinDialog::BtnNormal() {
  // The pending video is tested first, so no diamonds are spent then. If UseDiamond refuses, the
  // dialog stays open.
  if (video.IsPending() || !Client::Ins()->Player->UseDiamond(COST)) return;
  Pay(1);
  Close();
}

void AddCoinDialog::BtnAds() {
  StatEvent::获取金币.Trigger({"获取金币-点击", 1});
  // The paying handler captures nothing from the dialog; only the closing one is bound to it.
  video.Show(
      [] {
        StatEvent::获取金币.Trigger({"获取金币-看完", 1});
        Pay(kVideoMultiplier);
      },
      {*this, &AddCoinDialog::Close});
}

const ComponentType<AddCoinDialog> kAddCoinDialog("AddCoinDialog");

}  // namespace UI

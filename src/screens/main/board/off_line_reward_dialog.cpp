/*
 * Offers the coins earned while away and pays them out, either plainly or after a video. Show asks
 * for the reward before opening, and the dialog then reads the amount from the player's
 * RewardCoin. Both ways of claiming end in FinishClaim.
 */
#include "screens/main/board/off_line_reward_dialog.h"

#include "client/client.h"
#include "client/player/player_module.h"
#include "client/util/s_utility.h"
#include "framework/util/format.h"
#include "screens/main/board/coin_diamond.h"

namespace UI {
namespace {

constexpr double kSecondsPerHour = 3600;

PlayerModule& Player() { return *Client::Ins()->Player; }

void FinishClaim() {
  CoinDiamond::Burst(CurrencyType::Coin);
  // Moving the offline time to now starts a new count, so the same absence is not paid twice.
  Player().SetOfflineTime(SUtility::Stamp_NowDateTime());
}

}  // namespace

void OffLineRewardDialog::Show() {
  const int64_t away = Player().GetOfflineTime();
  if (away < PlayerModule::OFFLINE_INTERNAL_TIME) return;
  if (Player().GetOfflineReward(static_cast<float>(away)) > 0) ShowChoice<OffLineRewardDialog>();
}

void OffLineRewardDialog::Bind(Binder& bind) {
  bind.Field("txtTime", txtTime);
  bind.Field("txtReward", txtReward);
  bind.Action("BtnNormal", &OffLineRewardDialog::BtnNormal);
  bind.Action("BtnAds", &OffLineRewardDialog::BtnAds);
}

void OffLineRewardDialog::OnUIShow(const UIArgs& /*args*/) {
  // Seconds become hours with one decimal: 5400 shows as "1.5h".
  txtTime->SetText(Format("{0:0.0}h", static_cast<double>(Player().GetOfflineTime()) / kSecondsPerHour));
  txtReward->SetText(SUtility::Kit_FormatBigNum(Player().RewardCoin, 2));
}

void OffLineRewardDialog::BtnNormal() {
  // While a video is pending the plain claim is ignored, or one absence could be paid both ways.
  if (video.IsPending()) return;
  Player().AddCoin(Player().RewardCoin, true);
  FinishClaim();
  Close();
}

void OffLineRewardDialog::BtnAds() {
  video.Show(
      [] {
        // Paying needs only the player, so this callback captures nothing of the dialog.
        Player().AdsGetOfflineReward();
        FinishClaim();
      },
      {*this, &OffLineRewardDialog::Close});
}

const ComponentType<OffLineRewardDialog> kOffLineRewardDialog("OffLineRewardDialog");

}  // namespace UI

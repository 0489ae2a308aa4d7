/*
 * Draws equipment for one showing, lists it after the coins and experience earned, and pays
 * through a closure that both buttons get from Claim. The plain claim runs at once, while the
 * doubled one may wait for a video, so the closure carries its own copy of the pieces and of the
 * start time.
 */
#include "screens/modes/idle/hook_dialog.h"

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/util/s_utility.h"
#include "modes/guides/guide_module.h"
#include "screens/main/board/battle_page.h"
#include "screens/modes/idle/hook_item.h"

namespace UI {

void HookDialog::Bind(Binder& bind) {
  bind.Field("txtHookTime", txtHookTime);
  bind.Field("txtCoin", txtCoin);
  bind.Field("txtExp", txtExp);
  bind.Field("Scroller", Scroller);
  bind.Action("OnNormalRewardClick", &HookDialog::OnNormalRewardClick);
  bind.Action("OnDoubleRewardClick", &HookDialog::OnDoubleRewardClick);
}

void HookDialog::OnUIShow(const UIArgs& /*args*/) {
  GameModule& game = *Client::Ins()->Game;
  const BagModule& bag = *Client::Ins()->Bag;
  OnUpdate();
  txtCoin->SetText(LocalizedUtil::T("UI_HOOKDIALOG", game.NowHookMapData()->HookCoin));
  txtExp->SetText(LocalizedUtil::T("UI_HOOKDIALOG", game.NowHookMapData()->HookExp));

  // Kept in the field, so that the pieces listed are the very ones that Claim pays.
  equipInfos = game.GetHookEquips();
  std::vector<HookReward> rewards{bag.GetCoinItem(game.HookCoin()), bag.GetExpItem(game.HookExp())};
  rewards.insert(rewards.end(), equipInfos.begin(), equipInfos.end());
  Scroller->SetDatas(std::move(rewards));
}

void HookDialog::OnUpdate() {
  txtHookTime->SetText(SUtility::Kit_NumToTime(static_cast<float>(Client::Ins()->Game->GetHookTime())));
}

void HookDialog::OnNormalRewardClick() {
  if (!video.IsPending()) Claim(false)(), Close();
}

void HookDialog::OnDoubleRewardClick() {
  // The tutorial's treat needs no video.
  if (std::exchange(Client::Ins()->Guide->HookRewardGuide->IsActive, false)) return Claim(true)(), Close();
  video.Show(Claim(true), {*this, &HookDialog::Close});
}

std::function<void()> HookDialog::Claim(bool isDouble) {
  // Read when the claim is built, not when it runs. If it was 100 then and is 160 when the video
  // ends, the pieces are skipped, though GetHookReward still runs.
  const int64_t since = Client::Ins()->Game->HookStartTime();
  return [isDouble, since, pieces = equipInfos] {
    GameModule& game = *Client::Ins()->Game;
    // While a video ran, another showing may have paid the pieces of these same hours.
    const bool isUnclaimed = game.HookStartTime() == since;
    // The start times are compared before this call, because a claim can change what HookStartTime
    // returns.
    game.GetHookReward(isDouble);
    if (isUnclaimed) game.GetEquipsReward(pieces);
    if (const auto page = BattlePage::Ins()) page->Refresh();
  };
}

const ComponentType<HookDialog> kHookDialog("HookDialog");

}  // namespace UI

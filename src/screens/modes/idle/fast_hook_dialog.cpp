/*
 * Shows the coins and pieces on offer and pays them through the game module. While the fast-hook
 * guide is active a click pays at once; otherwise the same closure goes to the video request.
 */
#include "screens/modes/idle/fast_hook_dialog.h"

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/util/s_utility.h"
#include "modes/guides/guide_module.h"

namespace UI {

void FastHookDialog::Bind(Binder& bind) {
  bind.Field("AdsImage", AdsImage);
  bind.Field("txtCoin", txtCoin);
  bind.Field("txtEquips", txtEquips);
  bind.Action("BtnFastHookReward", &FastHookDialog::BtnFastHookReward);
}

void FastHookDialog::OnUIShow(const UIArgs& /*args*/) {
  txtCoin->SetText(SUtility::Kit_FormatBigNum(Client::Ins()->Game->NowHookMapData()->FastHookCoin(), 2));
  txtEquips->SetText(MapData::FastHookPieces);
  AdsImage->SetActive(!Client::Ins()->Guide->FastHookGuide->IsActive);
}

void FastHookDialog::BtnFastHookReward() {
  const auto pay = [] { Client::Ins()->Game->GetFastHookReward(); };
  if (!Client::Ins()->Guide->FastHookGuide->IsActive) return video.Show(pay);
  pay();
  // The dialog stays open after a free claim, so the image that OnUIShow may have hidden is turned
  // on here.
  AdsImage->SetActive(true);
}

const ComponentType<FastHookDialog> kFastHookDialog("FastHookDialog");

}  // namespace UI

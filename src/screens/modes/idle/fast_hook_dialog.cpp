#include "screens/modes/idle/fast_hook_dialog.h"

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/util/s_utility.h"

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
}

void FastHookDialog::BtnFastHookReward() {
  video.Show([] { Client::Ins()->Game->GetFastHookReward(); });
}

const ComponentType<FastHookDialog> kFastHookDialog("FastHookDialog");

}  // namespace UI

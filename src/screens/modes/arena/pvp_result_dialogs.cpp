#include "screens/modes/arena/pvp_result_dialogs.h"

#include "client/audio/audio_manager.h"
#include "client/client.h"
#include "client/player/player_module.h"
#include "modes/arena/pvp_module.h"

namespace UI {

void PVPResultDialog::Bind(Binder& bind) {
  bind.Field("txtAddScore", txtAddScore);
  bind.Action("OnOKClick", &PVPResultDialog::OnOKClick);
}

void PVPResultDialog::OnUIClosed() { Client::Ins()->PVP->OnGameExit(); }

void PVPWinDialog::Bind(Binder& bind) {
  PVPResultDialog::Bind(bind);
  bind.Field("txtAddDimond", txtAddDimond);
  bind.Action("OnDoubleClick", &PVPWinDialog::OnDoubleClick);
}

void PVPWinDialog::OnUIShowArgs(int addScore) {
  txtAddScore->SetText(fmt::format("+{}", addScore));
  txtAddDimond->SetText(fmt::format("+{}", Client::Ins()->PVP->DiamondReward));
  AudioManager::PlaySfx("Audio/win");
}

void PVPWinDialog::OnDoubleClick() {
  video.Show([diamonds = Client::Ins()->PVP->DiamondReward] { Client::Ins()->Player->AddDiamond(diamonds, true); },
             {*this, &PVPWinDialog::Close});
}

void PVPLoseDialog::OnUIShowArgs(int addScore) {
  txtAddScore->SetText(addScore);
  AudioManager::PlaySfx("Audio/fail");
}

const ComponentType<PVPWinDialog> kPVPWinDialog("PVPWinDialog");
const ComponentType<PVPLoseDialog> kPVPLoseDialog("PVPLoseDialog");

}  // namespace UI

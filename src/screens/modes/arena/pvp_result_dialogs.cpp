/*
 * Shows how an arena fight changed the score, with a sound for a win or a loss. The base dialog
 * binds the common parts and reports the end of the game to the arena module from OnUIClosed. The
 * win dialog can also pay out diamonds for a video.
 */
#include "screens/modes/arena/pvp_result_dialogs.h"

#include "client/audio/audio_manager.h"
#include "client/client.h"
#include "client/player/player_module.h"
#include "modes/arena/pvp_module.h"

namespace UI {

namespace {

// A loss of points carries a true minus sign (U+2212), as a printed figure does, never a hyphen.
std::string ScoreChange(int change) {
  // Widened before the sign is turned, because negating the lowest int would overflow. A change of
  // -12 gives U+2212 and then 12; 0 stays a plain 0.
  return change < 0 ? "\u2212" + std::to_string(-static_cast<long long>(change)) : std::to_string(change);
}

}  // namespace

void PVPResultDialog::Bind(Binder& bind) {
  bind.Field("txtAddScore", txtAddScore);
  bind.Action("OnOKClick", &PVPResultDialog::OnOKClick);
}

void PVPResultDialog::OnUIClosed() { Client::Ins()->PVP->OnGameExit(); }

void PVPWinDialog::Bind(Binder& bind) {
  // Without this call the score label and the OK button would stay unbound.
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
  // The amount is copied when the button is pressed, so the reward does not depend on
  // DiamondReward staying the same during the video.
  video.Show([diamonds = Client::Ins()->PVP->DiamondReward] { Client::Ins()->Player->AddDiamond(diamonds, true); },
             {*this, &PVPWinDialog::Close});
}

void PVPLoseDialog::OnUIShowArgs(int addScore) {
  txtAddScore->SetText(ScoreChange(addScore));
  AudioManager::PlaySfx("Audio/fail");
}

const ComponentType<PVPWinDialog> kPVPWinDialog("PVPWinDialog");
const ComponentType<PVPLoseDialog> kPVPLoseDialog("PVPLoseDialog");

}  // namespace UI

/*
 * Handles both ends of a boss challenge. After a win, the board plays its effect for a while and
 * then opens the reward cards. After a loss, the dialog shows the boss's remaining health and
 * offers another try, either from the free count or for a video. Its buttons only close it, and
 * OnUIClosed alone decides between reliving and ending the map.
 */
#include "screens/modes/pve/pve_fight_board.h"

#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "client/audio/audio_manager.h"
#include "client/client.h"
#include "modes/pve/pve_module.h"
#include "screens/modes/pve/pve_reward_dialog.h"

namespace UI {
namespace {

constexpr float kCelebrationSeconds = 2;

}  // namespace

Routine PVEFightBoard::Celebrate() {
  goWinEffect->SetActive(true);
  AudioManager::PlaySfx("Audio/win");
  // Only this routine waits; the game runs on, and the cards open once the effect is off.
  co_await Seconds(kCelebrationSeconds);
  goWinEffect->SetActive(false);
  PVERewardDialog::Show();
}

void PVELoseDialog::Bind(Binder& bind) {
  bind.Field("txtBossHP", txtBossHP);
  bind.Field("sliBossHP", sliBossHP);
  bind.Field("goFightBtn", goFightBtn);
  bind.Field("goAdBtn", goAdBtn);
  bind.Action("OnOKClick", &PVELoseDialog::OnOKClick);
  bind.Action("OnReliveClick", &PVELoseDialog::OnReliveClick);
}

void PVELoseDialog::OnUIShow(const UIArgs& /*args*/) {
  const PVEModule& challenges = *Client::Ins()->PVE;
  txtBossHP->SetText(LocalizedUtil::T("UI_PVELOSEDIALOG_ONUISHOW", challenges.ResidualBossHP));
  sliBossHP->SetValue(challenges.ResidualBossHP);
  // Exactly one of the two buttons shows: a count of 1 gives the fight button, 0 the video button.
  goFightBtn->SetActive(challenges.FreeChallengeNum > 0);
  goAdBtn->SetActive(challenges.FreeChallengeNum <= 0);
  AudioManager::PlaySfx("Audio/fail");
}

void PVELoseDialog::OnReliveClick() {
  if (Client::Ins()->PVE->FreeChallengeNum > 0) return Relive();
  // Not saved: the end of the fight takes it back.
  video.Show([] { Client::Ins()->PVE->FreeChallengeNum += 1; }, {*this, &PVELoseDialog::Relive});
}

void PVELoseDialog::Relive() {
  // Must be set before Close, because OnUIClosed reads it to choose the next step.
  isReliving = true;
  Close();
}

void PVELoseDialog::OnUIClosed() {
  isReliving ? GameManager::Ins()->FightBossLoseRelive() : GameManager::GameInfo()->OnMapEnd();
}

const ComponentType<PVEFightBoard> kPVEFightBoard("PVEFightBoard");
const ComponentType<PVELoseDialog> kPVELoseDialog("PVELoseDialog");

}  // namespace UI

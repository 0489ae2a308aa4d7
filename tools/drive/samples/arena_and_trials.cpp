/*
 * Registers the arena and trial screens, each with the state it needs to have something to show.
 * The lambdas run when a screen is opened and not at registration, so Client::Ins() is first used
 * in a started game.
 */
#include "client/client.h"
#include "drive/samples.h"
#include "modes/arena/pvp_module.h"
#include "modes/pve/pve_module.h"
#include "screens/modes/arena/pvp_fight_board.h"
#include "screens/modes/arena/pvp_result_dialogs.h"
#include "screens/modes/arena/pvp_start_dialog.h"
#include "screens/modes/pve/pve_board.h"
#include "screens/modes/pve/pve_fight_board.h"
#include "screens/modes/pve/pve_reward_dialog.h"

namespace Drive {
namespace {

using namespace UI;

const Sample kArena("UI/PVPStartDialog", [] {
  Client::Ins()->PVP->GetRandomBuff();
  PVPStartDialog::Show();
});
const Sample kMatch("UI/PVPMatchDialog", PVPMatchDialog::Show);
// The match is set up and the fight started before the board is shown.
const Sample kArenaFight("UI/PVPFightBoard", [] {
  Client::Ins()->PVP->InitMatch();
  Client::Ins()->PVP->StartFight();
  PVPFightBoard::Show();
});
const Sample kArenaWin("UI/PVPWinDialog", [] {
  Client::Ins()->PVP->DiamondReward = 20;
  PVPWinDialog::Show(20);
});
const Sample kArenaLoss("UI/PVPLoseDialog", [] { PVPLoseDialog::Show(-17); });

const Sample kTrials("UI/PVEBoard", [] {
  PVEModule& challenges = *Client::Ins()->PVE;
  // Changes the live module, so the chosen map and the boss's 64% stay set after the board closes.
  challenges.NowPveMapData = challenges.PVEMapDatas[1008];
  challenges.ResidualBossHP = 0.64f;
  PVEBoard::Show();
});
const Sample kTrialRules("UI/PVERuleDialog", PVERuleDialog::Show);
// Nothing is shown from here: PVEStart is relied on to bring up the board.
const Sample kTrialFight("UI/PVEFightBoard", [] { Client::Ins()->PVE->PVEStart(); });
const Sample kTrialLoss("UI/PVELoseDialog", PVELoseDialog::Show);
const Sample kTrialCards("UI/PVERewardDialog", [] {
  Client::Ins()->PVE->GenerateReward();
  PVERewardDialog::Show();
});

}  // namespace
}  // namespace Drive

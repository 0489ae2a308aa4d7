/*
 * Shows the arena ranking, the fights left today and the current buff, then waits briefly and
 * starts a fight. The state lives in the PVPModule behind Arena(), and RefreshData copies it to
 * the widgets on opening, at the change of day and after a video. Starting closes this dialog and
 * opens the match dialog, whose Search routine prepares the fight and hands over to PVPFightBoard.
 */
#include "screens/modes/arena/pvp_start_dialog.h"

#include "client/client.h"
#include "client/player/player_module.h"
#include "engine/core/random.h"
#include "modes/arena/pvp_module.h"
#include "screens/modes/arena/pvp_fight_board.h"

namespace UI {
namespace {

constexpr int kMedals = 3;
constexpr int kLongestSearchSeconds = 2;

PVPModule& Arena() { return *Client::Ins()->PVP; }

}  // namespace

void PVPRankItem::Bind(Binder& bind) {
  bind.Field("goRank3", goRank3);
  bind.Field("goNormal", goNormal);
  bind.Field("imgRank", imgRank);
  bind.Field("imgFlag", imgFlag);
  bind.Field("txtRank", txtRank);
  bind.Field("txtName", txtName);
  bind.Field("txtScore", txtScore);
}

void PVPRankItem::SetInfo(const PVPRankInfo& info) {
  // A RankIndex of 0 or less counts as rank 1. Ranks 1 to 3 use the sprites UI/Rank_0 to
  // UI/Rank_2; rank 4 is the first to use goNormal.
  const int rank = std::max(1, info.RankIndex);
  goRank3->SetActive(rank <= kMedals);
  goNormal->SetActive(rank > kMedals);
  if (rank <= kMedals) imgRank->SetSprite(fmt::format("UI/Rank_{}", rank - 1));
  txtRank->SetText(rank);
  txtName->SetText(info.Name);
  txtScore->SetText(info.Score);
  imgFlag->SetSprite(FlagSprite(info.FlagIndex));
}

void PVPStartDialog::Bind(Binder& bind) {
  bind.Field("Scroller", scroller);
  bind.Field("MyRankItem", myRankItem);
  bind.Field("goWatchAD", goWatchAD);
  bind.Field("goStartMatch", goStartMatch);
  bind.Field("goNoBuff", goNoBuff);
  bind.Field("txtLeftTimes", txtLeftTimes);
  bind.Field("txtBuff", txtBuff);
  bind.Action("OnStartMatchClick", &PVPStartDialog::OnStartMatchClick);
  bind.Action("OnGetPVPTimes", &PVPStartDialog::OnGetPVPTimes);
  bind.Action("OnRandomBuffClick", &PVPStartDialog::OnRandomBuffClick);
}

void PVPStartDialog::OnUIShow(const UIArgs& /*args*/) {
  // Runs first, because the next line reads MyRankInfo.
  Arena().SetMyRankInfo();
  myRankItem->SetInfo(Arena().MyRankInfo);
  scroller->SetDatas(Arena().PvpRankInfos);
  RefreshData();
  PlayerModule::EventOnTomorrow.Register(this, &PVPStartDialog::RefreshData);
}

void PVPStartDialog::RefreshData() {
  const PVPModule& arena = Arena();
  goStartMatch->SetActive(arena.CanEnterPVP());
  goWatchAD->SetActive(!arena.CanEnterPVP());
  txtLeftTimes->SetText(LocalizedUtil::T("UI_PVPSTARTDIALOG", arena.LeftTimes(), PVPModule::TodayCanEnterPVPTimes));
  txtBuff->SetText(arena.NowBuff ? LocalizedUtil::T("UI_PVPSTARTDIALOG_1", arena.NowBuff->Desc) : "");
  goNoBuff->SetActive(!arena.NowBuff);
}

void PVPStartDialog::OnStartMatchClick() {
  // Close() below makes a second tap stop here, so one search is opened and not two.
  if (!IsOpen()) return;
  if (!Arena().CanEnterPVP()) return ShowTip("UI_PVPSTARTDIALOG_2");
  Close();
  PVPMatchDialog::Show();
}

void PVPStartDialog::OnGetPVPTimes() {
  // Lowers the count of fights entered today and leaves the daily limit alone. The lambda captures
  // nothing, so the reward does not depend on this dialog.
  video.Show([] { Arena().TodayEnterPVPTimes -= 1; }, {*this, &PVPStartDialog::RefreshData});
}

void PVPStartDialog::OnRandomBuffClick() {
  video.Show([] { Arena().GetRandomBuff(); }, {*this, &PVPStartDialog::RefreshData});
}

Routine PVPMatchDialog::Search() {
  // Cancelling during this wait closes the dialog, and OnUIClose stops the routine before a fight
  // is set up.
  co_await Seconds(Random().Range(1, kLongestSearchSeconds + 1));
  Arena().InitMatch();
  Arena().StartFight();
  Close();
  PVPFightBoard::Show();
}

const ComponentType<PVPRankItem> kPVPRankItem("PVPRankItem");
const ComponentType<PVPStartDialog> kPVPStartDialog("PVPStartDialog");
const ComponentType<PVPMatchDialog> kPVPMatchDialog("PVPMatchDialog");

}  // namespace UI

// The way into the arena: the ranking, the day's fights and the buff, and then the search for a rival.
#pragma once

#include "framework/util/simple_scroller.h"
#include "modes/arena/pvp_data.h"
#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

class PVPRankItem : public SimpleCellView<PVPRankInfo> {
 public:
  void Bind(Binder& bind) override;
  void UpdateCell(const SimpleViewHolder&, const PVPRankInfo& info) override { SetInfo(info); }

  void SetInfo(const PVPRankInfo& info);

 private:
  Handle<SceneObject> goRank3, goNormal;
  Handle<Image> imgRank, imgFlag;
  Handle<Text> txtRank, txtName, txtScore;
};

class PVPStartDialog : public UIBehaviour {
 public:
  static void Show() { ShowDialog<PVPStartDialog>(); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  void RefreshData();
  void OnStartMatchClick();
  void OnGetPVPTimes();
  void OnRandomBuffClick();

  Handle<SimpleScroller> scroller;
  Handle<PVPRankItem> myRankItem;
  Handle<SceneObject> goWatchAD, goStartMatch, goNoBuff;
  Handle<Text> txtLeftTimes, txtBuff;
  VideoRequest video;
};

// Waits a moment, as if there were other players to find, and starts the fight.
class PVPMatchDialog : public UIBehaviour {
 public:
  static void Show() { ShowModal<PVPMatchDialog>(); }
  void Bind(Binder& bind) override { bind.Action("OnCancelClick", &PVPMatchDialog::OnCancelClick); }

 private:
  void OnUIShow(const UIArgs& /*args*/) override { search = StartRoutine(Search()); }
  void OnUIClose() override { search.Stop(); }
  void OnCancelClick() { Close(); }
  Routine Search();

  RunningRoutine search;
};

}  // namespace UI

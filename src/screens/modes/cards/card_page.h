// The main board's page of draws: the day's diamonds, single and ten draws, and the super boxes.
#pragma once

#include "screens/main/board/base_page.h"
#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

class CardPage : public BasePage {
 public:
  CardPage() : BasePage(MainItemType::Card) {}

  void Bind(Binder& bind) override;
  void Refresh() override;

 private:
  void OnCreate() override;
  void RefreshSuperBox();
  // Plays a video, gives the reward even if the page has gone by then, and refreshes.
  void AfterVideo(void (*reward)());

  void BtnGetDiamond();
  void BtnVideoOnce();
  void BtnOnce();
  void BtnTen();
  void BtnVipBox();
  void BtnForceCompleteTask();
  void BtnGetSuperReward();
  void BtnShowRewards(int index);

  Handle<Text> txtDimaondCount, txtLeftTimes, txtUseVideoLeftTimes, txtOnceDiamond, txtTenDiamond, txtVipCost;
  Handle<Text> txtSuperProgress, txtSuperDiamond, txtDesc;
  Handle<SceneObject> goSuper, goVip, goDiamond, goGetBox, adsUIcon;
  Handle<Button> btnDiamondUp, btnBoxUp;
  VideoRequest video;
};

}  // namespace UI

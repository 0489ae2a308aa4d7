// Raises a skill's level, or its rank once the level is at the cap: for a price, or for a video.
#pragma once

#include <functional>

#include "client/fwd.h"
#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

class SkillItem;

class UpSkillDialog : public UIBehaviour, public TakesArgs<SkillPtr, Bound<>> {
 public:
  // `action` runs after every change.
  static void Show(SkillPtr skillInfo, Bound<> action) { ShowDialog<UpSkillDialog>(skillInfo, action); }

  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(SkillPtr skill, Bound<> onChanged) override;
  void RefreshItem();
  void BtnCost();
  void BtnAds();

  Handle<Text> txtTitle, txtDes, txtEffect, txtDiamondCost, txtDiamondLv, txtAdsLv;
  Handle<Image> imgCurrency;
  Handle<SkillItem> skillItem;
  VideoRequest video;
  SkillPtr skillInfo;
  Bound<> action;
};

}  // namespace UI

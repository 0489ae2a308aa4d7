// Two pages for developers, reached with --dev-board: one tries each platform service and logs its answer, the other
// shows translated text.
#pragma once

#include "screens/main/common/screen.h"

namespace UI {

class MainBoard : public UIBehaviour {
 public:
  static void Show() { ShowBoard<MainBoard>(); }
  void Bind(Binder& bind) override;

 private:
  void OnLocalizationTestClick();
  void OnLogin();
  void OnOrder();
  void OnShowHouseAd();
  void OnShowBannerAd();
  void OnHideBannerAd();
  void OnShowInterAd();
  void OnShowRewardAd();
  void OnShowNativeAd();
  void OnHideNativeAd();
  void OnShowFloatAd();
  void OnHideFloatAd();

  Handle<SceneObject> nativeAd, floatAd;
};

class LocalizationBoard : public UIBehaviour {
 public:
  static void Show() { ShowBoard<LocalizationBoard>(); }
  void Bind(Binder& bind) override { bind.Field("dynamicText", dynamicText); }

 private:
  void OnUIShow(const UIArgs& args) override;

  Handle<Text> dynamicText;
};

}  // namespace UI

// The main board's page of the daily shop, and the dialog that restocks it early.
#pragma once

#include "screens/main/board/base_page.h"
#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

class ShopInfoItem;

class ShopPage : public BasePage {
 public:
  ShopPage() : BasePage(MainItemType::Shop) {}

  void Bind(Binder& bind) override;
  void Refresh() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void BtnRefresh();
  void BtnDiamonds();

  Handle<SceneObject> goDiamonds;
  Handle<Text> txtRefreshTime;
  std::vector<Handle<ShopInfoItem>> shopInfoItems;  // One for each row of the table.
  int64_t shownSecondsLeft = 0;
};

class ShopRefreshDialog : public UIBehaviour {
 public:
  static void Show() { ShowDialog<ShopRefreshDialog>(); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  void BtnDiamondRefresh();
  void BtnADRefresh();

  Handle<Text> txtContet, txtDiamond, txtCost;
  VideoRequest video;
};

}  // namespace UI

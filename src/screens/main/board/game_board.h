// The screen that stays under all others: the player's name and purse, five pages, and the menu that chooses one.
#pragma once

#include <vector>

#include "framework/ui_stack/ui_stack.h"
#include "screens/main/board/base_page.h"

namespace UI {

class MainMenuItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnClick();
  void Select(bool isSelected);
  void OnSelected(MainItemType selectedType) { Select(selectedType == ItemType); }

  MainItemType ItemType = MainItemType::Card;

 private:
  Handle<SceneObject> goSelected, goUnselected;
};

class GameBoard : public SingleUiBehaviour<GameBoard> {
 public:
  static void Show() { Group = ShowBoard<GameBoard>(); }

  void Bind(Binder& bind) override;

  // Shows and refreshes a page, leaving the menu as it is.
  void ShowPage(MainItemType type);
  void OnMainItemClick(MainItemType type);
  void RefreshAvatar();

  static inline Handle<UIGroup> Group;
  MainItemType CurItemType = MainItemType::Battle;

 private:
  void OnUIShow(const UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
  Routine TellOfRecovery();
  void SetMainItems();

  void BtnAvatar();
  void BtnSettings();
  void BtnRewardBox();
  void BtnFastHook();
  void BtnArena();
  void BtnTrials();
  void BtnFightBoss();
  void BtnTask();
  void BtnWorldMap();

  std::vector<Handle<MainMenuItem>> MainMenuItems;
  std::vector<Handle<BasePage>> Pages;
  Handle<Image> imgAvatar;
  Handle<Text> txtName;
};

}  // namespace UI

/*
 * Runs the main screen: it switches pages, shows the avatar and name, and opens the dialogs and
 * boards behind the buttons. CurItemType is the state that menu and pages share: a tap on the menu
 * changes it, then the highlights and the visible page are set from it. A first show sets up
 * everything and starts the message about a recovered save, while a resume only refreshes the page
 * and the avatar. The reward box and the world map first check a condition and answer with a tip
 * if it fails.
 */
#include "screens/main/board/game_board.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "engine/storage/preferences.h"
#include "engine/time/wall_clock.h"
#include "screens/main/board/battle_page.h"
#include "screens/main/common/common_dialog.h"
#include "screens/main/settings/profile_dialogs.h"
#include "screens/main/settings/setting_dialog.h"
#include "screens/modes/arena/pvp_start_dialog.h"
#include "screens/modes/boss/boss_dialogs.h"
#include "screens/modes/idle/fast_hook_dialog.h"
#include "screens/modes/idle/hook_dialog.h"
#include "screens/modes/maze/maze_board.h"
#include "screens/modes/pve/pve_board.h"
#include "screens/modes/tasks/task_dialog.h"

namespace UI {
namespace {

// The idle time that must have built up before the reward box opens: 59 seconds still give the
// tip, 60 open the dialog.
constexpr int kShortestHookSeconds = 60;

}  // namespace

void MainMenuItem::Bind(Binder& bind) {
  bind.Choice("ItemType", ItemType, {"Card", "Hero", "Battle", "Bag", "Shop"});
  bind.Field("goSelected", goSelected);
  bind.Field("goUnselected", goUnselected);
  bind.Action("OnClick", &MainMenuItem::OnClick);
}

void MainMenuItem::OnClick() {
  if (const auto board = GameBoard::Ins()) board->OnMainItemClick(ItemType);
}

void MainMenuItem::Select(bool isSelected) {
  goSelected->SetActive(isSelected);
  goUnselected->SetActive(!isSelected);
}

void GameBoard::Bind(Binder& bind) {
  bind.Field("MainMenuItems", MainMenuItems);
  bind.Field("Pages", Pages);
  bind.Field("imgAvatar", imgAvatar);
  bind.Field("txtName", txtName);
  bind.Action("BtnAvatar", &GameBoard::BtnAvatar);
  bind.Action("BtnSettings", &GameBoard::BtnSettings);
  bind.Action("BtnRewardBox", &GameBoard::BtnRewardBox);
  bind.Action("BtnWorldMap", &GameBoard::BtnWorldMap);
  bind.Action("BtnFightBoss", &GameBoard::BtnFightBoss);
  bind.Action("BtnTask", &GameBoard::BtnTask);
  bind.Action("BtnFastHook", &GameBoard::BtnFastHook);
  bind.Action("BtnArena", &GameBoard::BtnArena);
  bind.Action("BtnTrials", &GameBoard::BtnTrials);
}

void GameBoard::OnUIShow(const UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  SetMainItems();
  ShowPage(CurItemType);
  RefreshAvatar();
  StartRoutine(TellOfRecovery());
}

// A frame later, so that the message lies over whatever else the start opens.
Routine GameBoard::TellOfRecovery() {
  using Preferences::Recovery;
  co_await NextFrame();
  const Recovery recovery = Preferences::TakeRecovery();
  if (recovery == Recovery::None) co_return;
  // Here there is no copy whose time could be told, so the routine ends before RestoredCopyTime is
  // asked.
  if (recovery == Recovery::Afresh) {
    CommonDialog::Alert(LocalizedUtil::T("UI_GAMEBOARD_SAVELOST"), {});
    co_return;
  }
  // The copy's time on the player's own clock.
  const DateTime copy = WallClock::ToLocal(Preferences::RestoredCopyTime());
  // The text receives day, month, year, hour and minute in this order, and the placeholders of
  // each translation depend on it.
  CommonDialog::Alert(
      LocalizedUtil::T("UI_GAMEBOARD_SAVERESTORED", copy.Day, copy.Month, copy.Year, copy.Hour, copy.Minute), {});
}

// The page is refreshed whether or not the board was covered, since the player's data may have
// changed in the meantime.
void GameBoard::OnUIResume(bool /*fromCover*/) {
  ShowPage(CurItemType);
  RefreshAvatar();
}

void GameBoard::SetMainItems() {
  // Each item compares its own type with CurItemType, so the new type must be stored before this
  // runs.
  for (const auto& item : MainMenuItems) item->OnSelected(CurItemType);
}

// CurItemType is not touched, so a page shown directly gives way to the one chosen in the menu at
// the next resume.
void GameBoard::ShowPage(MainItemType type) {
  for (const auto& page : Pages) {
    // The page is activated before its Refresh, which therefore works on an active object.
    page->Object().SetActive(page->PageType == type);
    if (page->PageType == type) page->Refresh();
  }
}

void GameBoard::OnMainItemClick(MainItemType type) {
  // A tap on the current item does nothing at all, not even a refresh.
  if (type == CurItemType) return;
  CurItemType = type;
  SetMainItems();
  ShowPage(type);
}

void GameBoard::RefreshAvatar() {
  const PlayerModule& player = *Client::Ins()->Player;
  // The index is part of the sprite's name: index 3 loads "Avatar/3".
  imgAvatar->SetSprite(fmt::format("Avatar/{}", player.AvatarIndex()));
  txtName->SetText(player.Name());
}

void GameBoard::BtnAvatar() { AvatarDialog::Show(); }

void GameBoard::BtnSettings() { SettingDialog::Show(); }

void GameBoard::BtnRewardBox() {
  if (Client::Ins()->Game->GetHookTime() < kShortestHookSeconds) return ShowTip("UI_GAMEBOARD");
  HookDialog::Show();
}

void GameBoard::BtnFightBoss() { LevelInfoDialog::Show(Client::Ins()->Game->NowHookMapData()); }

void GameBoard::BtnTask() { TaskDialog::Show(); }

void GameBoard::BtnFastHook() { FastHookDialog::Show(); }

void GameBoard::BtnArena() { PVPStartDialog::Show(); }

void GameBoard::BtnTrials() { PVEBoard::Show(); }

void GameBoard::BtnWorldMap() {
  const GameModule& game = *Client::Ins()->Game;
  // Standing on map 1020 is not enough, as it is not cleared yet; the maze opens from 1021 on. The
  // tip names map 1020 by its MapFlag, so MapDatas must contain that map.
  if (game.NowHookMapID() <= BattlePage::kLastMapBeforeMaze) {
    return ShowTip("UI_GAMEBOARD_BTNWORLDMAP", game.MapDatas[BattlePage::kLastMapBeforeMaze]->MapFlag);
  }
  MazeBoard::Show();
}

const ComponentType<MainMenuItem> kMainMenuItem("MainMenuItem");
const ComponentType<GameBoard> kGameBoard("GameBoard");

}  // namespace UI

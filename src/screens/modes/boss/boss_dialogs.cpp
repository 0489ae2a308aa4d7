/*
 * Shows what a boss map holds, reports the result of the fight and pays for a first win.
 * LevelInfoDialog leads to the line-up board; the win and lose dialogs share BossResultDialog,
 * whose closing brings back normal play. ShowEnemies and ShowDrops fill the cells from a MapData
 * row for several of the dialogs. A first win on the last map is remembered in endOfTheRoad until
 * the win dialog closes, and then leads to RoadEndDialog.
 */
#include "screens/modes/boss/boss_dialogs.h"

#include "client/audio/audio_manager.h"
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/heroes/hero_info.h"
#include "client/util/utility.h"
#include "modes/tasks/task_module.h"
#include "screens/main/cells/hero_item.h"
#include "screens/modes/boss/battle_team_board.h"
#include "screens/modes/idle/hook_item.h"

namespace UI {
namespace {

// The cells of a map's drops, in the order the dialogs lay them out.
enum DropCell { kCoinCell, kDiamondCell, kExpCell, kPieceCell };

// Leaves kPieceCell alone, because the piece does not come from the map's row; the win dialog
// fills that cell itself. Too short a list of cells makes at() throw.
void ShowDrops(const MapData& map, const std::vector<Handle<HookItem>>& cells) {
  const BagModule& bag = *Client::Ins()->Bag;
  cells.at(kCoinCell)->SetItemData(bag.GetCoinItem(map.DropCoin));
  cells.at(kDiamondCell)->SetItemData(bag.GetDiamondItem(map.DropDiamond));
  cells.at(kExpCell)->SetItemData(bag.GetExpItem(map.DropExp));
}

// One cell for each of the map's enemies; the others are hidden.
void ShowEnemies(const MapData& map, const std::vector<Handle<HeroItem>>& cells) {
  // With five cells and three enemies, cells 0 to 2 are filled and 3 and 4 are hidden. Enemies
  // beyond the last cell are not shown. The records are made for display and take their level from
  // the map.
  for (size_t i = 0; i < cells.size(); ++i) {
    const bool hasEnemy = i < map.EnemiesID.size();
    cells[i]->Object().SetActive(hasEnemy);
    if (!hasEnemy) continue;
    cells[i]->SetData(std::make_shared<HeroInfo>(map.EnemyLevel, Client::Ins()->Game->HeroDatas[map.EnemiesID[i]]));
  }
}

bool IsLastMap(const MapData& map) { return map.MapID == Client::Ins()->Game->MaxMapID; }

}  // namespace

void LevelInfoDialog::Bind(Binder& bind) {
  bind.Field("txtTitle", txtTitle);
  bind.Field("txtDesc", txtDesc);
  bind.Field("txtRewards", txtRewards);
  bind.Field("HeroItems", heroItems);
  bind.Field("HookItems", hookItems);
  bind.Action("BtnFightBoss", &LevelInfoDialog::BtnFightBoss);
}

void LevelInfoDialog::OnUIShowArgs(RowPtr<MapData> map) {
  txtTitle->SetText(LocalizedUtil::T("UI_LEVELINFODIALOG", map->MapFlag));
  txtDesc->SetText(map->Desc);
  ShowEnemies(*map, heroItems);
  // A passed map changes the caption alone; its drops are still listed.
  const bool isPassed = Client::Ins()->Game->IsMapPassed(map->MapID);
  txtRewards->SetText(LocalizedUtil::T(isPassed ? "UI_LEVELINFODIALOG_CLAIMED" : "UI_LEVELINFODIALOG_REWARDS"));
  ShowDrops(*map, hookItems);
}

void LevelInfoDialog::BtnFightBoss() {
  // Just the mode is handed on. The line-up board gets its enemies from NowHookMapData(), not from
  // the map shown here.
  if (IsOnTop()) BattleTeamBoard::Show(GameMode::Boss);
}

void BossResultDialog::OnUIClosed() { Client::Ins()->Game->BackToNormal(); }

void FightBossWinDialog::Bind(Binder& bind) {
  // The base binds BtnClick, so without this call the button could not close the dialog.
  BossResultDialog::Bind(bind);
  bind.Field("txtProgress", txtProgress);
  bind.Field("txtDesc", txtDesc);
  bind.Field("goRewards", goRewards);
  bind.Field("goClaimed", goClaimed);
  bind.Field("RewardItems", rewardItems);
}

void FightBossWinDialog::OnUIShowArgs(RowPtr<MapData> map, bool isFirstWin) {
  if (isFirstWin) {
    // Paid first, so that no fault in the showing can cost the player the reward.
    GameModule& game = *Client::Ins()->Game;
    game.GetPassReward(*map);
    const EquipPtr piece = game.GetPassEquip(*map);
    ShowDrops(*map, rewardItems);
    rewardItems.at(kPieceCell)->SetEquipInfo(piece);
  }
  // A repeated win skips the payment above and shows goClaimed in place of the rewards.
  goRewards->SetActive(isFirstWin);
  goClaimed->SetActive(!isFirstWin);

  if (IsLastMap(*map)) {
    txtProgress->Object().SetActive(false);
    txtDesc->SetText(LocalizedUtil::T("UI_FIGHTBOSSWINDIALOG_DONE"));
    // A repeated win on the last map shows the same closing text but leaves this null, so
    // RoadEndDialog does not appear again.
    if (isFirstWin) endOfTheRoad = map;
  } else {
    ShowMainTask();
  }
  AudioManager::PlaySfx("Audio/win");
  AudioManager::PlaySfx("Audio/fire");
}

// A moment after the main board is back, so that the player sees where the road has ended.
void FightBossWinDialog::OnUIClosed() {
  constexpr float kPauseSeconds = 0.5f;
  BossResultDialog::OnUIClosed();
  // The lambda holds its own copy of the row pointer, because it runs after this dialog has closed
  // and must not reach back into it.
  if (endOfTheRoad) Utility::Ins()->Delay([map = endOfTheRoad] { RoadEndDialog::Show(map); }, kPauseSeconds);
}

void FightBossWinDialog::ShowMainTask() {
  const MainTaskInfo* task = Client::Ins()->Task->GetNowTaskInfo();
  txtProgress->Object().SetActive(task != nullptr);
  // Without a current task the progress stays hidden and txtDesc keeps the text it had.
  if (!task) return;
  txtProgress->SetText(fmt::format("{}/{}", task->ShownProgress(), task->ShownGoal()));
  txtDesc->SetText(task->Description());
}

void FightBossLoseDialog::OnUIShow(const UIArgs& /*args*/) { AudioManager::PlaySfx("Audio/fail"); }

void RoadEndDialog::Bind(Binder& bind) {
  bind.Field("HeroItems", heroItems);
  bind.Action("BtnClick", &RoadEndDialog::BtnClick);
}

void RoadEndDialog::OnUIShowArgs(RowPtr<MapData> map) {
  // The last map's enemies serve as the list of fallen bosses. Closing this dialog does not call
  // BackToNormal(), which the win dialog has already done.
  ShowEnemies(*map, heroItems);
  AudioManager::PlaySfx("Audio/win");
}

const ComponentType<LevelInfoDialog> kLevelInfoDialog("LevelInfoDialog");
const ComponentType<FightBossWinDialog> kFightBossWinDialog("FightBossWinDialog");
const ComponentType<FightBossLoseDialog> kFightBossLoseDialog("FightBossLoseDialog");
const ComponentType<RoadEndDialog> kRoadEndDialog("RoadEndDialog");

}  // namespace UI

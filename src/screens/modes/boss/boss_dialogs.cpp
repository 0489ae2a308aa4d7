#include "screens/modes/boss/boss_dialogs.h"

#include "client/audio/audio_manager.h"
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/heroes/hero_info.h"
#include "modes/tasks/task_module.h"
#include "screens/main/cells/hero_item.h"
#include "screens/modes/boss/battle_team_board.h"
#include "screens/modes/idle/hook_item.h"

namespace UI {
namespace {

// The cells of a map's drops, in the order the dialogs lay them out.
enum DropCell { kCoinCell, kDiamondCell, kExpCell, kPieceCell };

void ShowDrops(const MapData& map, const std::vector<Handle<HookItem>>& cells) {
  const BagModule& bag = *Client::Ins()->Bag;
  cells.at(kCoinCell)->SetItemData(bag.GetCoinItem(map.DropCoin));
  cells.at(kDiamondCell)->SetItemData(bag.GetDiamondItem(map.DropDiamond));
  cells.at(kExpCell)->SetItemData(bag.GetExpItem(map.DropExp));
}

}  // namespace

void LevelInfoDialog::Bind(Binder& bind) {
  bind.Field("txtTitle", txtTitle);
  bind.Field("txtDesc", txtDesc);
  bind.Field("HeroItems", heroItems);
  bind.Field("HookItems", hookItems);
  bind.Action("BtnFightBoss", &LevelInfoDialog::BtnFightBoss);
}

void LevelInfoDialog::OnUIShowArgs(RowPtr<MapData> map) {
  txtTitle->SetText(LocalizedUtil::T("UI_LEVELINFODIALOG", map->MapFlag));
  txtDesc->SetText(map->Desc);
  for (size_t i = 0; i < heroItems.size(); ++i) {
    const bool hasEnemy = i < map->EnemiesID.size();
    heroItems[i]->Object().SetActive(hasEnemy);
    if (!hasEnemy) continue;
    heroItems[i]->SetData(
        std::make_shared<HeroInfo>(map->EnemyLevel, Client::Ins()->Game->HeroDatas[map->EnemiesID[i]]));
  }
  ShowDrops(*map, hookItems);
}

void LevelInfoDialog::BtnFightBoss() {
  if (IsOnTop()) BattleTeamBoard::Show(GameMode::Boss);
}

void BossResultDialog::OnUIClosed() { Client::Ins()->Game->BackToNormal(); }

void FightBossWinDialog::Bind(Binder& bind) {
  BossResultDialog::Bind(bind);
  bind.Field("txtProgress", txtProgress);
  bind.Field("txtDesc", txtDesc);
  bind.Field("RewardItems", rewardItems);
}

void FightBossWinDialog::OnUIShowArgs(RowPtr<MapData> map) {
  // Paid first, so that no fault in the showing can cost the player the reward.
  GameModule& game = *Client::Ins()->Game;
  game.GetPassReward(*map);
  const EquipPtr piece = game.GetPassEquip(*map);

  ShowMainTask();
  ShowDrops(*map, rewardItems);
  rewardItems.at(kPieceCell)->SetEquipInfo(piece);
  AudioManager::PlaySfx("Audio/win");
  AudioManager::PlaySfx("Audio/fire");
}

void FightBossWinDialog::ShowMainTask() {
  const MainTaskInfo* task = Client::Ins()->Task->GetNowTaskInfo();
  txtProgress->Object().SetActive(task != nullptr);
  if (!task) return;
  txtProgress->SetText(fmt::format("{}/{}", task->ShownProgress(), task->ShownGoal()));
  txtDesc->SetText(task->Description());
}

void FightBossLoseDialog::OnUIShow(const UIArgs& /*args*/) { AudioManager::PlaySfx("Audio/fail"); }

const ComponentType<LevelInfoDialog> kLevelInfoDialog("LevelInfoDialog");
const ComponentType<FightBossWinDialog> kFightBossWinDialog("FightBossWinDialog");
const ComponentType<FightBossLoseDialog> kFightBossLoseDialog("FightBossLoseDialog");

}  // namespace UI

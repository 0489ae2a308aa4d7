/*
 * Carries a battle cell from its table rows to its reward. OnInit looks up the rows and builds the
 * line-up, and OnEnter makes this the current cell, listens for the result and shows the cell's
 * screen. When the fight reports its end, OnBattleEnd keeps the result and OnExit settles it. The
 * enemies' health is saved under a key made from the cell's position, so that a lost fight goes on
 * from where it stopped.
 */
#include "modes/maze/battle_maze_map_info.h"

#include "battle/figures/character_health.h"
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "engine/core/log.h"
#include "framework/json/json.h"
#include "modes/maze/game_info_battle_maze.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"
#include "modes/maze/maze_screens.h"

namespace GameClient {
namespace {

using Game::GameInfoBattleMaze;

// Throws unless this is what a lost fight can leave behind.
void CheckEnemyHps(const JObject& healths) {
  // Health is a share from 0 to 1. A sum of 0 means that all the enemies are dead, which is no
  // loss; an empty record sums to 0 as well and throws too.
  float total = 0;
  for (const JToken& saved : healths) {
    const float health = saved.AsFloat();
    if (health < 0 || health > 1) throw std::runtime_error("an enemy's health is out of range");
    total += health;
  }
  if (total == 0) throw std::runtime_error("no enemy is left");
}

}  // namespace

MazeBattleParamType BattleMazeMapInfo::ParamType() const {
  if (Type == MazeType::Boss) return MazeBattleParamType::Boss;
  return Type == MazeType::BattlePro ? MazeBattleParamType::Pro : MazeBattleParamType::Normal;
}

void BattleMazeMapInfo::OnInit() {
  // The boss is in view from the start, so it needs no first tap to open it.
  if (Type == MazeType::Boss) IsClicked = true;
  MazeBattleData = MazeInfo.GetMazeBattleData(PosIndex);
  MazeBattleParamData = MazeInfo.GetMazeBattleParamData(ParamType());
  GetBattleEnemyTeam();
}

const BattleTeam& BattleMazeMapInfo::GetBattleEnemyTeam() {
  EnemyTeam.Clear();
  if (!MazeBattleData) return EnemyTeam;
  const int level = MazeInfo.InitTeamMaxLevel;
  for (const int id : MazeBattleData->EnemyIDs) {
    const auto enemy = std::make_shared<HeroInfo>(level, Client::Ins()->Game->HeroDatas[id]);
    // Count is read before the member is added, so three enemies get the IDs 0, 1 and 2.
    enemy->HeroInfoID = EnemyTeam.Count();
    EnemyTeam.AddMember(enemy);
  }
  return EnemyTeam;
}

void BattleMazeMapInfo::OnEnter() {
  if (!CanEnter() || (Type == MazeType::Boss && !MazeInfo.CanEnterEnd())) return;
  // A row that OnInit could not find stops the player only here, when the fight is wanted.
  if (!MazeBattleData || !MazeBattleParamData) {
    throw std::runtime_error(
        fmt::format("the tables lack the battle at {} of maze map {}", PosIndex, MazeInfo.MapData->ID));
  }
  // Only the cell entered last hears the result.
  GameInfoBattleMaze::OnMazeBattleEnd.RemoveAll();
  GameInfoBattleMaze::OnMazeBattleEnd.Register(this, &BattleMazeMapInfo::OnBattleEnd);
  // The battle takes its enemies and their strength from this handle, so it must be set before the
  // fight begins.
  Client::Ins()->Maze->NowBattleMazeMapInfo = *this;
  MazeScreens::Get().ShowCell(*this);
}

void BattleMazeMapInfo::OnBattleEnd(bool won) {
  GameInfoBattleMaze::OnMazeBattleEnd.Remove(this);
  // OnExit reads isWin, so it has to be set first.
  isWin = won;
  OnExit();
}

void BattleMazeMapInfo::OnExit() {
  Log::Info("挑战迷宫战斗 :{0}", isWin);
  // A loss leaves IsPass unset, so the cell can be entered again.
  if (!isWin) return MazeScreens::Get().ShowLose();
  IsPass = true;
  Client::Ins()->Bag->AddItemToBag(MazeBattleParamData->Rewards);
  MazeScreens::Get().ShowWin(MazeBattleParamData->Rewards);
  if (Type != MazeType::Boss) MazeScreens::Get().OfferTreasures();
}

std::string BattleMazeMapInfo::EnemyHpsKey() const { return fmt::format("EnemyHps{}", PosIndex); }

// Gives 1 when no record is read. Once there is one, an enemy missing from it counts as 0, which
// is dead.
float BattleMazeMapInfo::GetEnemyHp(int heroInfoID) const {
  float health = 1;
  ReadSavedRecord(EnemyHpsKey(), [&](const JObject& healths) {
    CheckEnemyHps(healths);
    health = healths[std::to_string(heroInfoID)].OptFloat(0);
  });
  return health;
}

void BattleMazeMapInfo::SaveEnemyHps(const Game::Characters& characters) {
  JObject healths;
  for (const auto& enemy : characters) {
    // An enemy without a MaxHP has no share to save. Left out of the record, it reads back as 0
    // and so stays dead.
    if (enemy->health->MaxHP > 0) healths.Set(std::to_string(enemy->HeroInfo->HeroInfoID), enemy->health->HPFraction());
  }
  WriteSaved(EnemyHpsKey(), healths);
}

void BattleMazeMapInfo::ClearData() {
  BaseMazeMapInfo::ClearData();
  // The key holds only the position, so wounds left here would pass to another floor's battle in
  // the same place.
  PlayerPrefsAES::DeleteKey(EnemyHpsKey());
}

}  // namespace GameClient

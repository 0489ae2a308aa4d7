/*
 * Runs the maze fight between the team kept by the maze module and the enemies of the current
 * cell. Init spawns both sides; InitHeros and InitEnemies then deploy those with health left, work
 * out their attributes and put their old wounds back on. OnEnd stores the health of both sides and
 * only then triggers OnMazeBattleEnd, through which the cell settles the fight.
 */
#include "modes/maze/game_info_battle_maze.h"

#include <algorithm>
#include <cmath>

#include "battle/figures/components.h"
#include "battle/hud/hud_bar.h"
#include "battle/maps/map_manager.h"
#include "battle/maps/pos_manager.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "modes/maze/battle_maze_map_info.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"

namespace Game {
namespace {

constexpr float kInvincibleSeconds = 5;
constexpr int kInstantWinPercent = 5;

MazeModule& Maze() { return *Client::Ins()->Maze; }

// Needs the final MaxHP, so it comes after the attributes are worked out and the figure is sent
// in. Rounding up keeps a survivor alive: 0.001 of 500 is 0.5, which becomes 1 HP. A share of 1 or
// more leaves the health as it is.
void CarryWounds(CharacterHealth& health, float fraction) {
  if (fraction >= 1) return;
  health.HP = static_cast<int>(std::ceil(fraction * static_cast<float>(health.MaxHP)));
  if (HUDBar* bar = health.HudBar()) bar->TargetHpFillAmount = fraction;
}

}  // namespace

void GameInfoBattleMaze::Init() {
  GameInfoTimed::Init();
  SpawnHeros(Maze().MyTeam.Members());
  // Kept as a handle because the cell can vanish during the fight; OnEnd checks for that.
  battleMazeMapInfo = Maze().NowBattleMazeMapInfo;
  SpawnEnemies(Maze().NowMazeInfo->InitTeamMaxLevel, battleMazeMapInfo->MazeBattleData->EnemyIDs);
  MapManager::Ins()->ShowNowBossMap();
}

void GameInfoBattleMaze::OnMapChanged(MapTile& nowMap) {
  GameInfoTimed::OnMapChanged(nowMap);
  Log::Info("[GameManager] 进入{0} 迷宫关卡挑战", Client::Ins()->Game->NowHookMapID());
}

void GameInfoBattleMaze::InitHeros() {
  int place = 0;
  for (const auto& hero : MyTeam.Members()) {
    HeroInfo& record = *hero->HeroInfo;
    const float health = Maze().HealthOf(record);
    // The fallen are neither shown nor deployed, and they use up no place, so the living stand
    // without gaps.
    if (health == 0) {
      hero->health->HP = 0;
      continue;
    }
    hero->animation->Show();
    Deploy(*hero, PosManager::PositionOf(PosManager::Ins()->bossHeroPos, place++));
    CalcAttrWithFetters(record, Client::Ins()->Fetter->MyFetters);
    // Each treasure multiplies the result of the one before, so their effects stack. This has to
    // follow the fetters and precede SendIn.
    for (const auto& treasure : Maze().MyMazeTreasureDatas) record.NowAttr = record.NowAttr * treasure->AttrPercent;
    SendIn(*hero);
    CarryWounds(*hero->health, health);
  }
}

void GameInfoBattleMaze::InitEnemies() {
  const MazeBattleParamData& strength = *battleMazeMapInfo->MazeBattleParamData;
  int place = 0;
  for (const auto& enemy : EnemyTeam.Members()) {
    const float health = battleMazeMapInfo->GetEnemyHp(enemy->HeroInfo->HeroInfoID);
    if (health == 0) {
      enemy->health->HP = 0;
      continue;
    }
    Deploy(*enemy, PosManager::PositionOf(PosManager::Ins()->bossEnemyPos, place++));
    CalcAttrWithFetters(*enemy->HeroInfo, Client::Ins()->Fetter->EnemyFetters);
    // The cell's row sets how strong the enemies are, on top of their level and fetters.
    ScaleAttr(*enemy->HeroInfo, strength.AttackParam, strength.ArmorParam, strength.HPParam);
    SendIn(*enemy);
    CarryWounds(*enemy->health, health);
  }
  // Waits until the enemies are in, since an instant win kills those living at this point.
  UseUniqueTreasures();
}

void GameInfoBattleMaze::UseUniqueTreasures() {
  if (Maze().HasTreasure(MazeTreasureType::Invincible)) OnInvincible(kInvincibleSeconds);
  // The number is drawn only when the treasure is held. A draw of 0 to 4 wins; 5 or more changes
  // nothing.
  if (Maze().HasTreasure(MazeTreasureType::RandomWin) && Random().Range(0, 100) < kInstantWinPercent) {
    for (const auto& enemy : EnemyTeam.LivingMembers()) enemy->health->Death();
  }
}

void GameInfoBattleMaze::OnEnd(bool isWin) {
  Time::SetScale(1);
  PlayVictory(isWin);
  // A new day has begun since: this fight belongs to a floor that is gone.
  if (!battleMazeMapInfo) return Maze().BackToNormal();
  // Only a loss is stored. A record with all the enemies at 0 would be refused by CheckEnemyHps
  // when read back.
  if (!isWin) battleMazeMapInfo->SaveEnemyHps(EnemyTeam.Members());
  SaveHeroHps();
  // Comes last, so that listeners find the health of both sides already stored.
  OnMazeBattleEnd.Trigger(isWin);
}

void GameInfoBattleMaze::SaveHeroHps() const {
  for (const auto& hero : MyTeam.Members()) {
    const bool isAlive = hero->health->IsAlive();
    // This takes the hero out of the maze's own team, not out of the battle team that the loop
    // walks, so the loop is not disturbed.
    if (!isAlive) Maze().MyTeam.RemoveMember(hero->HeroInfo);
    const float health = isAlive ? std::clamp(hero->health->HPFraction(), 0.0f, 1.0f) : MazeModule::kFallen;
    // A hero who ends at full health keeps what was stored: untouched stays untouched, and a healed wound stays.
    if (health != 1) Maze().SetHeroHP(health, hero->HeroInfo->HeroInfoID);
  }
  Maze().SaveMyTeam();
}

}  // namespace Game

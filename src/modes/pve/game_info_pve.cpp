#include "modes/pve/game_info_pve.h"

#include "battle/figures/components.h"
#include "battle/game_manager.h"
#include "battle/hud/hud_bar.h"
#include "battle/maps/map_manager.h"
#include "client/client.h"
#include "client/defines.h"
#include "client/heroes/game_module.h"
#include "client/util/saturate.h"
#include "modes/pve/pve_module.h"

namespace Game {
namespace {

PVEModule& Challenges() { return *Client::Ins()->PVE; }

}  // namespace

GameInfoPVE::GameInfoPVE() : GameInfoTimed(Defines::PVETime) {}

void GameInfoPVE::Init() {
  GameInfoTimed::Init();
  const PVEMapData& level = *Challenges().NowPveMapData;
  SpawnHeros(Client::Ins()->Game->HeroInfos);
  SpawnEnemies(level.BossLevel, {level.BossID});
  MapManager::Ins()->ShowNowBossMap();
}

void GameInfoPVE::InitHeros() {
  for (const auto& hero : MyTeam.Members()) Rally(*hero);
}

void GameInfoPVE::InitEnemies() {
  const PVEMapData& level = *Challenges().NowPveMapData;
  for (const auto& boss : EnemyTeam.Members()) {
    Rally(*boss);
    CharacterHealth& health = *boss->health;
    boss->attack->Attack = FloorToInt(level.AttackParam * boss->attack->Attack);
    health.P_Armor = std::floor(health.P_Armor * level.ArmorParam);
    health.HP = health.MaxHP = FloorToInt(level.HPParam * health.HP);
    // A boss that began with no health could never be killed.
    const float share = Challenges().ResidualBossHP;
    if (share < 1) health.HP = std::max(1, FloorToInt(share * health.MaxHP));
    health.HudBar()->Init(boss->Body(), level.BossLevel, health.HPFraction(), boss->HeroInfo->Data->Name);
  }
}

void GameInfoPVE::OnEnd(bool isWin) {
  if (isWin) PlayVictory(true);
  Challenges().PVEFinish(isWin);
}

void GameInfoPVE::FightLoseRelive() {
  IsUseRelive = false;
  GameInfoTimed::FightLoseRelive();
  RestartClock();
  // A poison or a late arrow may have finished the boss while the player was deciding.
  if (!EnemyTeam.IsAnyAlive()) OnGameEnd(true, false);
}

// The exit closes the battle's screens, and a screen that closes asks for this again.
void GameInfoPVE::OnMapEnd() {
  if (!hasExited) GameManager::Ins()->CreateGame(GameMode::Normal);
}

Stage GameInfoPVE::DrawnStage() const { return {.Bounds = Rect::Between({-5.9f, -8}, {5.9f, 1.6f}), .InRanks = true}; }

void GameInfoPVE::OnGameExit() {
  hasExited = true;
  GameInfoTimed::OnGameExit();
  Challenges().OnPVEExit();
}

}  // namespace Game

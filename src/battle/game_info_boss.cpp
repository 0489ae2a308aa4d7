/*
 * Runs the fight against the boss of the present map. Init enlists both teams and then shows the
 * boss map; InitHeros and InitEnemies place the figures, work out their attributes and send them
 * in. OnEnd plays the result and, after a pause, hands over to ReportWin or ReportLoss.
 */
#include "battle/game_info_boss.h"

#include "battle/battle_screens.h"
#include "battle/figures/character_animation.h"
#include "battle/game_manager.h"
#include "battle/maps/map_manager.h"
#include "battle/maps/pos_manager.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace Game {
namespace {

constexpr float kCelebrationSeconds = 3;

GameModule& Heroes() { return *Client::Ins()->Game; }

void ReportLoss() {
  BattleScreens::Get().ShowBossLose();
  Log::Info("挑战 {} 关卡Boss 失败", Heroes().NowHookMapID());
}

void ReportWin() {
  // Fetched before PassNowHookMap, which may move the present map on; the win screen and the log
  // need the map that was beaten.
  const RowPtr<MapData> wonMap = Heroes().NowHookMapData();
  const bool isFirstWin = Heroes().PassNowHookMap();
  GameModule::PassMainLevel.Trigger();
  BattleScreens::Get().ShowBossWin(wonMap, isFirstWin);
  Log::Info("挑战 {} 关卡Boss 成功", wonMap->MapID);
}

}  // namespace

void GameInfoBoss::Init() {
  GameInfoTimed::Init();
  SpawnHeros(Heroes().BattleTeam.Members());
  SpawnEnemies(Heroes().NowHookMapData()->EnemyLevel, Heroes().NowHookMapData()->EnemiesID);
  // Comes last, since the change of map sets the fight going and both teams must be enlisted by
  // then.
  MapManager::Ins()->ShowNowBossMap();
}

void GameInfoBoss::OnMapChanged(MapTile& nowMap) {
  GameInfoTimed::OnMapChanged(nowMap);
  Log::Info("[GameManager] 进入{} Boss关卡挑战Boss", Heroes().NowHookMapID());
}

void GameInfoBoss::InitHeros() {
  int place = 0;
  for (const auto& hero : MyTeam.Members()) {
    hero->animation->Show();
    Deploy(*hero, PosManager::PositionOf(PosManager::Ins()->bossHeroPos, place++));
    CalcAttrWithFetters(*hero->HeroInfo, Client::Ins()->Fetter->MyFetters);
    SendIn(*hero);
  }
}

void GameInfoBoss::InitEnemies() {
  const MapData& map = *Heroes().NowHookMapData();
  int place = 0;
  for (const auto& enemy : EnemyTeam.Members()) {
    Deploy(*enemy, PosManager::PositionOf(PosManager::Ins()->bossEnemyPos, place++));
    CalcAttrWithFetters(*enemy->HeroInfo, Client::Ins()->Fetter->EnemyFetters);
    // The map's factors act on attributes that already include the fetters, and both steps precede
    // SendIn, so the enemy goes in with its final values.
    ScaleAttr(*enemy->HeroInfo, map.AttackParam, map.ArmorParam, map.HPParam);
    SendIn(*enemy);
  }
}

void GameInfoBoss::OnEnd(bool isWin) {
  // The pause below runs in game time: at double speed its 3 seconds would pass in 1.5.
  Time::SetScale(1);
  PlayVictory(isWin);
  BattleScreens::Get().ShowBossEffect(isWin);
  // The wait is the director's, so that a win still counts if the battle is left meanwhile.
  CallAfter(*GameManager::Ins(), kCelebrationSeconds, isWin ? ReportWin : ReportLoss);
}

}  // namespace Game

#include "battle/game_info_normal.h"

#include "battle/battle_assets.h"
#include "battle/figures/components.h"
#include "battle/game_manager.h"
#include "battle/maps/map_manager.h"
#include "battle/maps/pos_manager.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "engine/core/random.h"

namespace Game {
namespace {

constexpr Vec3 kRightEntrance{5, -6, 0};
constexpr Vec3 kLeftEntrance{-5, -6, 0};
constexpr float kEntranceRadius = 3;
constexpr float kPauseBetweenWaves = 3;
constexpr float kEnemyHeadStart = 1;

RowPtr<MapData> HookMap() { return Client::Ins()->Game->NowHookMapData(); }

}  // namespace

void GameInfoNormal::Init() {
  GameInfoBase::Init();
  MapManager::Ins()->ShowHookMap(HookMap()->MapIndex);
  SpawnHeros(Client::Ins()->Game->BattleTeam.Members());
  InitHeros();
  StartFreeRoutine(NextWave());
}

void GameInfoNormal::OnMapChanged(MapTile& nowMap) {
  nowMap.ShowBattle(false);
  SpawnEnemies(HookMap()->EnemyLevel, HookMap()->EnemiesID);
  isSpawnEnemy = true;
}

void GameInfoNormal::OnGameExit() {
  GameInfoBase::OnGameExit();
  GameManager::Ins()->HUDPool->Clean(true);
}

// Between the chapter's road and the buttons. The entrances reach beyond the edges of the screen.
Stage GameInfoNormal::DrawnStage() const {
  return {.Bounds = Rect::Between({-5.5f, -8.9f}, {5.5f, -4.3f}), .SqueezeFrom = 3.5f, .Squeeze = 0.45f};
}

void GameInfoNormal::InitHeros() {
  int place = 0;
  for (const auto& hero : MyTeam.Members()) {
    Enter(*hero, PosManager::PositionOf(PosManager::Ins()->hookHeroPos, place++));
    hero->animation->Show();
  }
}

void GameInfoNormal::InitEnemies() {
  const Vec3 entrance = Waves % 2 == 1 ? kRightEntrance : kLeftEntrance;
  for (const auto& enemy : EnemyTeam.Members()) {
    Enter(*enemy, entrance + Random().InsideUnitSphere() * kEntranceRadius);
    GameManager::Ins()->EffectPool->Spawn(BattleAssets::Get().goEffBorn, {DrawnStage().Home(enemy->Position()), 0});
  }
}

void GameInfoNormal::Enter(Character& figure, Vec3 position) {
  Deploy(figure, position);
  figure.Object().SetActive(true);
  figure.ApplyAttr(figure.HeroInfo, true, true);
  figure.ai->StartSerachTarget();
}

void GameInfoNormal::OnEnemyDied(Character& /*c*/) {
  if (EnemyTeam.IsAnyAlive()) return;
  StartFreeRoutine(NextWave());
  for (const auto& hero : MyTeam.Members()) {
    // One who is still on the way would glide along; arriving puts it at ease.
    if (!hero->move->IsMoving) hero->animation->Idle();
  }
}

Routine GameInfoNormal::NextWave() {
  if (IsGameEnd) co_return;
  const RowPtr<MapData> map = HookMap();
  for (const auto& hero : MyTeam.Members()) hero->ai->StopSerachTarget();
  ++Waves;
  co_await Seconds(kPauseBetweenWaves);
  if (IsGameEnd) co_return;
  if (!std::exchange(isSpawnEnemy, false)) SpawnEnemies(map->EnemyLevel, map->EnemiesID);
  InitEnemies();
  co_await Seconds(kEnemyHeadStart);
  StartSearching(MyTeam);
}

}  // namespace Game

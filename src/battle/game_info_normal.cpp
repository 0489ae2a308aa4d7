#include "battle/game_info_normal.h"

#include <algorithm>
#include <iterator>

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
  GameModule::HeroRemoved.Register(this, &GameInfoNormal::FollowBattleTeam);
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
  GameModule::HeroRemoved.Remove(this);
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
  areHeroesSearching = false;
  ++Waves;
  co_await Seconds(kPauseBetweenWaves);
  if (IsGameEnd) co_return;
  if (!std::exchange(isSpawnEnemy, false)) SpawnEnemies(map->EnemyLevel, map->EnemiesID);
  InitEnemies();
  co_await Seconds(kEnemyHeadStart);
  StartSearching(MyTeam);
  areHeroesSearching = true;
}

// The road shows the battle team as it stands now, not as it stood when the fight began: a hero used up in a grade-up
// leaves at once, as one taken out of the line-up does, and a hero that joins (the first two heroes, when the whole
// team is gone) walks on at its own place. The wave goes on as it was.
void GameInfoNormal::FollowBattleTeam() {
  if (IsGameEnd) return;
  const HeroList& team = Client::Ins()->Game->BattleTeam.Members();
  const auto figureOf = [this](const HeroPtr& hero) -> Character* {
    for (const auto& figure : MyTeam.Members()) {
      if (figure->HeroInfo == hero) return figure.Get();
    }
    return nullptr;
  };
  for (const Handle<Character>& figure : Characters(MyTeam.Members())) {
    if (std::ranges::find(team, figure->HeroInfo) == team.end()) Withdraw(*figure);
  }
  HeroList joining;
  std::ranges::copy_if(team, std::back_inserter(joining), [&](const HeroPtr& hero) { return !figureOf(hero); });
  SpawnHeros(joining);
  for (const HeroPtr& hero : joining) {
    Character& figure = *figureOf(hero);
    const auto place = static_cast<int>(std::ranges::find(team, hero) - team.begin());
    Enter(figure, PosManager::PositionOf(PosManager::Ins()->hookHeroPos, place));
    figure.animation->Show();
    if (!areHeroesSearching) figure.ai->StopSerachTarget();
  }
}

}  // namespace Game

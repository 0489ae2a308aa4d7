/*
 * Fills and empties the two teams and runs the battle clock. Both sides come in through Enlist,
 * which spawns a figure for each record, listens for its death and lists it in its team and in
 * AllCharacters. Dismiss stops the listening and clears the team. The derived modes use Deploy and
 * StartSearching to set the enlisted figures going.
 */
#include "battle/game_info_base.h"

#include "battle/figures/components.h"
#include "battle/game_manager.h"
#include "battle/maps/map_manager.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "engine/scene/life_handle.h"
#include "engine/time/time.h"

namespace Game {

void GameInfoBase::Init() { MapManager::Ins()->OnMapChanged.Add(*this, &GameInfoBase::OnMapChanged); }

void GameInfoBase::OnGameEnd(bool /*isWin*/, bool /*isTimeUp*/) { IsLimitTime = false; }

void GameInfoBase::OnGameExit() {
  IsGameEnd = true;
  AllCharacters.clear();
  MapManager::Ins()->OnMapChanged.Remove(*this);
  Dismiss(MyTeam);
  Dismiss(EnemyTeam);
}

void GameInfoBase::SpawnHeros(const HeroList& heroInfos) { Enlist(heroInfos, MyTeam, &GameInfoBase::OnHeroDied); }

void GameInfoBase::SpawnEnemies(int enemyLevel, const std::vector<int>& enemiesID) {
  HeroList enemyInfos;
  for (const int id : enemiesID) {
    auto enemy = std::make_shared<HeroInfo>(enemyLevel, Client::Ins()->Game->HeroDatas[id]);
    enemy->HeroInfoID = static_cast<int>(enemyInfos.size());
    enemyInfos.push_back(std::move(enemy));
  }
  SpawnEnemyFigures(enemyInfos);
}

void GameInfoBase::SpawnEnemyFigures(const HeroList& enemyInfos) {
  // Must run before Dismiss: it asks the team who belongs to it, and a cleared team would leave
  // the old enemies in the list.
  std::erase_if(AllCharacters, [this](const Handle<Character>& figure) { return EnemyTeam.IsTeammate(*figure); });
  Dismiss(EnemyTeam);
  Enlist(enemyInfos, EnemyTeam, &GameInfoBase::OnEnemyDied);
}

void GameInfoBase::Enlist(const HeroList& records, GameTeam& team, void (GameInfoBase::*onDied)(Character&)) {
  for (const HeroPtr& record : records) {
    Character& figure = GameManager::Ins()->SpawnCharacter(record, false);
    // Dismiss and Withdraw take this listener off again, because the figures are pooled and may
    // serve in a later battle.
    figure.health->OnDeath.Add(*this, onDied);
    figure.ai->IsActive = false;
    team.AddMember(figure);
    AllCharacters.push_back(figure);
  }
}

// Each figure remembers its last known place, which holds until the field is sorted or changes.
std::size_t GameInfoBase::FieldOrder(const Character& figure) const {
  const std::size_t known = figure.FieldOrder;
  if (known < AllCharacters.size() && AllCharacters[known] == &figure) return known;
  // One outdated place renumbers the whole field, so the lookups that follow find their cached
  // places valid again.
  for (std::size_t i = 0; i < AllCharacters.size(); ++i) AllCharacters[i]->FieldOrder = i;
  const std::size_t found = figure.FieldOrder;
  // A figure that is not in the list keeps its old number, hence the second test. Among 8 figures
  // it gets 8, behind the real places 0 to 7.
  return found < AllCharacters.size() && AllCharacters[found] == &figure ? found : AllCharacters.size();
}

void GameInfoBase::Dismiss(GameTeam& team) {
  for (const auto& member : team.Members()) member->health->OnDeath.Remove(*this);
  team.ClearTeam();
}

void GameInfoBase::OnUpdate() {
  if (!IsLimitTime || LimitTime <= 0) return;
  LimitTime -= Time::Delta();
  // With 0.01 seconds left, a frame of 0.03 gives -0.02 and goes on to the loss. The test at the
  // top then stops later frames from reporting it again.
  if (LimitTime > 0) return;
  // The last death ends the battle, and whoever hears of that may start the next one with these very figures.
  std::vector<LifeHandle<Character>> doomed;
  for (const auto& hero : MyTeam.Members()) doomed.push_back(hero.Get());
  for (const auto& hero : doomed) {
    if (hero) hero->health->Death();
  }
  OnGameEnd(false, true);
}

void GameInfoBase::FightLoseRelive() {
  if (std::exchange(IsUseRelive, true)) return;
  IsGameEnd = false;
  InitHeros();
  StartSearching(EnemyTeam);
}

void GameInfoBase::OnInvincible(float time) {
  Invincible = true;
  CallAfter(*this, time, [this] { Invincible = false; });
}

Stage GameInfoBase::DrawnStage() const { return {Rect::Between({-5.7f, -6}, {5.7f, 2.2f})}; }

void GameInfoBase::Deploy(Character& figure, Vec3 position) {
  figure.move->InitPos(position);
  // Switched on only after being placed, so that no component acts from the figure's former
  // position.
  figure.SetComponentsActive(true);
}

// Goes through Despawn and not Death, so OnDeath is not raised and the mode does not take the
// withdrawal for a fallen hero.
void GameInfoBase::Withdraw(Character& figure) {
  std::erase(AllCharacters, &figure);
  figure.health->OnDeath.Remove(*this);
  MyTeam.RemoveMember(figure);
  figure.health->Despawn(false);
}

void GameInfoBase::StartSearching(const GameTeam& team) {
  for (const auto& member : team.Members()) member->ai->StartSerachTarget();
}

}  // namespace Game

/*
 * Keeps one battle running and passes the frames on to it. CreateGame puts the old battle aside,
 * looks the mode up in a table of factories and starts the new battle, which draws on the pools
 * made in OnCreate. An update frees the battles put aside, runs the current one and sorts its
 * figures at intervals; the late update spreads the crowd. The table and the speed factor are kept
 * per run, apart from the director, so they can be set before one exists.
 */
#include "battle/game_manager.h"

#include <map>

#include "battle/battle_screens.h"
#include "battle/figures/components.h"
#include "battle/game_info_boss.h"
#include "battle/game_info_normal.h"
#include "battle/skills/skill_base.h"
#include "client/heroes/hero_info.h"
#include "engine/assets/component_type.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "framework/resources/u_resources.h"

namespace Game {
namespace {

Handle<GameManager> instance;

struct Settings {
  std::map<GameMode, GameManager::BattleFactory> battles{
      {GameMode::Normal, [] { return std::make_unique<GameInfoNormal>(); }},
      {GameMode::Boss, [] { return std::make_unique<GameInfoBoss>(); }}};
  int speedTime = 1;
};

Pool& NewPool(const char* name) { return SceneObject::Create(name).AddComponent<Pool>(); }

void ChangeLayer(SceneObject& root, Layer layer) {
  root.ForEachInTree([layer](SceneObject& object) { object.SetLayer(layer); });
}

}  // namespace

// Defined here, where GameInfoBase is a complete type, because the unique_ptr members need that to
// delete a battle.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

Handle<GameManager> GameManager::Ins() {
  // Relies on OnCreate having run by the time AddComponent returns, for that is where instance is
  // set.
  if (!instance) SceneObject::Create("GameManager(AUTO)").AddComponent<GameManager>();
  return instance;
}

Handle<GameManager> GameManager::Existing() { return instance; }

void GameManager::Register(GameMode mode, BattleFactory factory) {
  // A later registration replaces an earlier one, the built-in modes included. A battle that is
  // already running is not touched.
  PerRun<Settings>().battles[mode] = std::move(factory);
}

GameInfoBase* GameManager::GameInfo() { return instance ? instance->gameInfo.get() : nullptr; }
int GameManager::SpeedTime() { return PerRun<Settings>().speedTime; }
void GameManager::SetSpeedTime(int factor) { PerRun<Settings>().speedTime = factor; }

void GameManager::OnCreate() {
  Log::SetConsoleEnabled(false);
  // Set before the battle is created: battle code reaches the director through Ins(), which would
  // make another one while this is null.
  instance = this;
  HerosPool = NewPool("HeroPool");
  SkillsPool = NewPool("SkillsPool");
  HUDPool = NewPool("HUDPool");
  EffectPool = NewPool("EffectPool");
  UIPool = NewPool("UIPool");
  MazeItemPool = NewPool("MazeItemPool");
  // Comes after the pools, because the idle battle spawns its heroes during Init.
  CreateGame(GameMode::Normal);
  BattleScreens::Get().OfferOfflineReward();
}

void GameManager::OnDestroy() {
  // The battle goes before the pools are cleaned, while the figures it refers to are still there.
  gameInfo.reset();
  for (const auto& pool : {HerosPool, EffectPool, SkillsPool, HUDPool}) {
    if (pool) pool->Clean(true);
  }
  // Clears the handle only if it still names this director, so that a successor's entry survives.
  if (instance == this) instance = nullptr;
}

// A mode without a factory leaves no battle at all: the old one has ended by then, and Mode keeps
// its former value. gameInfo is assigned before Init, so that code called from Init finds the new
// battle through GameInfo().
void GameManager::CreateGame(GameMode gameMode) {
  if (gameInfo) ExitBattle();
  const auto& battles = PerRun<Settings>().battles;
  const auto factory = battles.find(gameMode);
  if (factory == battles.end()) return;
  gameInfo = factory->second();
  Mode = gameMode;
  gameInfo->Init();
}

void GameManager::ExitBattle() {
  gameInfo->OnGameExit();
  retired.push_back(std::move(gameInfo));
  // Whatever is still in the air would otherwise land on the figures of the next battle.
  for (SkillBase* skill : SkillsPool->Object().GetComponentsInChildren<SkillBase>()) skill->SkillInfo = nullptr;
  SkillsPool->DespawnEverything();
  EffectPool->DespawnEverything();
}

void GameManager::EnterPVP() {
  ArenaMatches::Get().InitMatch();
  CreateGame(GameMode::Pvp);
}

void GameManager::FightBossLoseRelive() {
  if (gameInfo) gameInfo->FightLoseRelive();
}

void GameManager::PauseFight(bool isPause) {
  if (Mode != GameMode::Normal || !gameInfo) return;
  for (const auto& figure : gameInfo->AllCharacters) figure->skill->IsActive = !isPause;
}

void GameManager::OnUpdate() {
  retired.clear();
  if (gameInfo) gameInfo->OnUpdate();
  // Asked again because the update above may have ended or replaced the battle.
  if (!gameInfo || gameInfo->AllCharacters.empty()) return;
  updateInterval -= Time::Delta();
  if (updateInterval > 0) return;
  updateInterval = kSortInterval;
  SortFigures();
}

// The dead are sorted like the living, so that a figure does not jump forwards or back as it falls.
void GameManager::SortFigures() {
  Characters& figures = gameInfo->AllCharacters;
  // Figures higher on the field come first: heights of -1, 2 and 0 end up as 2, 0, -1. The crowd
  // is sorted afterwards, with this order in place.
  std::sort(figures.begin(), figures.end(),
            [](const Handle<Character>& a, const Handle<Character>& b) { return a->Position().y > b->Position().y; });
  crowd.Sort(*gameInfo);
}

void GameManager::OnLateUpdate() {
  if (gameInfo && !gameInfo->AllCharacters.empty()) crowd.Spread(*gameInfo, Time::Delta());
}

Characters GameManager::SpawnCharacters(const HeroList& heroInfos, bool isUI) {
  Characters figures;
  for (const HeroPtr& heroInfo : heroInfos) figures.push_back(SpawnCharacter(heroInfo, isUI));
  return figures;
}

Character& GameManager::SpawnCharacter(const HeroPtr& heroInfo, bool isUI) {
  const HeroData& data = *heroInfo->Data;
  // An enemy with ID 12 loads "Enemy/Enemy12", a hero with the same ID "Heros/Hero12".
  const auto prefab =
      UResources::Require<Template>((data.IsEnemy() ? "Enemy/Enemy" : "Heros/Hero") + std::to_string(data.ID));
  SceneObject& object = (isUI ? UIPool : HerosPool)->Spawn(prefab);
  // A pooled object may come back active or scaled from its last use, so both are reset before the
  // figure gets its record and begins a new life.
  object.SetActive(false);
  object.SetLocalScale(Vec3{1});
  Character& figure = object.Require<Character>();
  figure.HeroInfo = heroInfo;
  figure.BeginLife();
  return figure;
}

Character& GameManager::SpawnBattleTeamCharacter(const HeroPtr& heroInfo, int sortIndex) {
  Character& figure = SpawnCharacter(heroInfo, true);
  ChangeLayer(figure.Object(), Layer::UI);
  // Everything is switched off and then the animation alone switched on again, which leaves a
  // figure that is drawn but does not act.
  for (const auto& component : figure.CharacterComs) component->SetEnabled(false);
  figure.Object().SetActive(true);
  figure.animation->SetEnabled(true);
  figure.animation->SetSorting(SortingLayer::Default, sortIndex);
  figure.animation->Show();
  return figure;
}

void GameManager::DespawnBattleTeamCharacter(Character& character) {
  // Restores layer, sorting and scale before the return, because the pool may hand the same object
  // out again.
  ChangeLayer(character.Object(), Layer::Default);
  character.animation->SetSorting(SortingLayer::Character, 0);
  character.Object().SetLocalScale(Vec3{1});
  UIPool->Despawn(character.Object());
}

const ComponentType<GameManager> kGameManager("GameManager");

}  // namespace Game

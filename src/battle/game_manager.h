// The battle director: it starts and drives the one running battle, and owns the pools that battles draw from.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/crowd.h"
#include "battle/game_mode.h"
#include "client/client_ports.h"
#include "framework/util/pool.h"

namespace Game {

class GameInfoBase;

class GameManager : public Component {
 public:
  using BattleFactory = std::function<std::unique_ptr<GameInfoBase>()>;

  GameManager();
  ~GameManager() override;

  // Makes a director when there is none. Code that may run outside the game scene, or while it is being taken down,
  // asks for Existing() instead, which is null then.
  static Handle<GameManager> Ins();
  static Handle<GameManager> Existing();

  // Names the class that fights a mode, for this run. The idle and boss battles need no registering.
  template <class Battle>
  static void Register(GameMode mode) {
    Register(mode, [] { return std::make_unique<Battle>(); });
  }
  static void Register(GameMode mode, BattleFactory factory);

  // The running battle, or null.
  static GameInfoBase* GameInfo();

  // Divides the strike interval of every figure that enters a fight from now on.
  static int SpeedTime();
  static void SetSpeedTime(int factor);

  // Ends the running battle and starts one of that mode, if there is such a battle.
  void CreateGame(GameMode gameMode);
  void FightBoss() { CreateGame(GameMode::Boss); }
  // Prepares an arena match and starts it.
  void EnterPVP();
  void FightBossLoseEnd() { CreateGame(GameMode::Normal); }
  void FightBossLoseRelive();

  // Stops or resumes skill casting in the idle battle; other battles ignore it.
  void PauseFight(bool isPause);

  // Figures that are switched off and stand at the origin, in the order of the records.
  Characters SpawnCharacters(const HeroList& heroInfos, bool isUI);
  Character& SpawnCharacter(const HeroPtr& heroInfo, bool isUI);

  // A figure for a screen: it is drawn by the UI camera, plays its entrance and never fights.
  Character& SpawnBattleTeamCharacter(const HeroPtr& heroInfo, int sortIndex);
  void DespawnBattleTeamCharacter(Character& character);

  GameMode Mode = GameMode::Normal;
  Handle<Pool> HerosPool, SkillsPool, HUDPool, EffectPool, UIPool, MazeItemPool;

 private:
  static constexpr float kSortInterval = 0.1f;

  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  void ExitBattle();
  void SortFigures();

  std::unique_ptr<GameInfoBase> gameInfo;
  // A battle may be replaced from inside one of its own methods, so it is freed only on the next frame.
  std::vector<std::unique_ptr<GameInfoBase>> retired;
  Crowd crowd;
  float updateInterval = kSortInterval;
};

// What the director asks of the arena.
class ArenaMatches : public Port<ArenaMatches> {
 public:
  virtual void InitMatch() {}
};

// Lets the client core start battles.
class DirectedBattles : public ClientBattles {
 public:
  void StartIdleBattle() override { GameManager::Ins()->CreateGame(GameMode::Normal); }
  void StartBossBattle() override { GameManager::Ins()->FightBoss(); }
};

}  // namespace Game

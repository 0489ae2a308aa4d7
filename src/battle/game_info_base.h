// What every battle has: two teams, a clock, and the steps that the modes fill in. A mode's Init spawns its figures and
// shows its map, and the change of map sets the fight going.
#pragma once

#include <vector>

#include "battle/crowd.h"
#include "battle/game_team.h"

namespace Game {

class MapTile;

class GameInfoBase : public Tracked {
 public:
  // An override calls the base first, which starts listening for the change of map.
  virtual void Init();
  virtual void OnMapChanged(MapTile& /*nowMap*/) {}
  virtual void OnMapEnd() {}
  virtual void OnGameEnd(bool isWin, bool isTimeUp);
  // Stops listening, and returns every figure and bar that is still out.
  virtual void OnGameExit();

  // The figures stay switched off until InitHeros and InitEnemies bring them up.
  virtual void SpawnHeros(const HeroList& heroInfos);
  // Replaces the enemy side. The records are numbered from 0 in the order of the list.
  virtual void SpawnEnemies(int enemyLevel, const std::vector<int>& enemiesID);

  // Counts the time limit down; running out is a loss.
  virtual void OnUpdate();
  // Brings the heroes back, once in a battle.
  virtual void FightLoseRelive();
  // Overlapping calls are not merged: the first to run out ends it.
  virtual void OnInvincible(float time);

  // By default the open ground of a boss field or an arena.
  virtual Stage DrawnStage() const;

  // The figure's place in AllCharacters, which settles a tie between two equally near targets.
  std::size_t FieldOrder(const Character& figure) const;

  GameTeam MyTeam;
  GameTeam EnemyTeam;
  Characters AllCharacters;  // From the back of the field to its front.
  float LimitTime = 0;       // Seconds left; may end a little below 0.
  bool IsLimitTime = false;
  bool IsUseRelive = false;
  bool IsGameEnd = false;
  bool Invincible = false;  // Normal strikes do no harm, on either side.

 protected:
  virtual void InitHeros() {}
  virtual void InitEnemies() {}
  virtual void OnHeroDied(Character& /*c*/) {}
  virtual void OnEnemyDied(Character& /*c*/) {}

  // Replaces the enemy side with figures of these records.
  void SpawnEnemyFigures(const HeroList& enemyInfos);
  // Places a figure and switches all its components on. It stays inactive if it was.
  static void Deploy(Character& figure, Vec3 position);
  // Takes one hero off the field at once, as if it had never been sent; the others fight on.
  void Withdraw(Character& figure);
  static void StartSearching(const GameTeam& team);

 private:
  void Enlist(const HeroList& records, GameTeam& team, void (GameInfoBase::*onDied)(Character&));
  void Dismiss(GameTeam& team);
};

}  // namespace Game

// A battle against the clock that one side wins: the base of every mode but the idle one.
#pragma once

#include "battle/game_info_base.h"
#include "client/bonds/fetter_module.h"

namespace Game {

class GameInfoTimed : public GameInfoBase {
 public:
  // Runs InitHeros and InitEnemies, and starts the clock.
  void OnMapChanged(MapTile& nowMap) override;
  // Runs OnEnd, once, however many times the end is reported.
  void OnGameEnd(bool isWin, bool isTimeUp) override;

 protected:
  // The figures enter `entryDelay` seconds after the clock has started; with 0, at once.
  explicit GameInfoTimed(float timeLimit, float entryDelay = 0) : timeLimit(timeLimit), entryDelay(entryDelay) {}

  virtual void OnEnd(bool isWin) = 0;

  // A side without a living member has lost.
  void OnHeroDied(Character& c) override;
  void OnEnemyDied(Character& c) override;

  void RestartClock();
  // The winners who still stand cheer.
  void PlayVictory(bool isWin) const;

  // Recomputes a record's attributes and multiplies them by each bond. They hold until it is next recomputed.
  static void CalcAttrWithFetters(HeroInfo& hero, const FetterList& fetters);
  // Multiplies a record's attack, both armours and health, rounding down.
  static void ScaleAttr(HeroInfo& hero, float attackParam, float armorParam, float hpParam);
  // Gives a deployed figure its record's values as they stand, activates it, and sets it looking for a foe.
  static void SendIn(Character& figure);
  // Revives a figure where it stands, unless it is alive, and sets it looking for a foe.
  static void Rally(Character& figure);

 private:
  void BringUpFigures();

  float timeLimit;
  float entryDelay;
};

}  // namespace Game

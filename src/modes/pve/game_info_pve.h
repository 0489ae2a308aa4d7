// A boss challenge: every hero that the player owns against the current level's boss, with any number of relives.
#pragma once

#include "battle/game_info_timed.h"

namespace Game {

class GameInfoPVE : public GameInfoTimed {
 public:
  GameInfoPVE();

  void Init() override;
  // The boss keeps its health, and the clock starts again.
  void FightLoseRelive() override;
  // Back to the idle battle.
  void OnMapEnd() override;
  void OnGameExit() override;
  // Every hero fights, so the two sides stand in ranks on the whole of the open ground.
  Stage DrawnStage() const override;

 private:
  void InitHeros() override;
  void InitEnemies() override;
  void OnEnd(bool isWin) override;

  bool hasExited = false;
};

}  // namespace Game

// The arena battle: every hero that the player owns against the rivals of the prepared match.
#pragma once

#include "battle/game_info_timed.h"

namespace Game {

class GameInfoPVP : public GameInfoTimed {
 public:
  GameInfoPVP();

  void Init() override;
  void OnGameExit() override;
  // Every hero fights, so the two sides stand in ranks on the whole of the open ground.
  Stage DrawnStage() const override;

 private:
  void InitHeros() override;
  void InitEnemies() override;
  void OnEnd(bool isWin) override;
};

}  // namespace Game

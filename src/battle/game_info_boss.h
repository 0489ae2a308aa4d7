// The chapter boss battle: the battle team against the current map's enemies at full strength. A win opens the next
// map.
#pragma once

#include "battle/game_info_timed.h"

namespace Game {

class GameInfoBoss : public GameInfoTimed {
 public:
  static constexpr float kTimeLimit = 90;
  static constexpr float kEntryDelay = 0.2f;

  GameInfoBoss() : GameInfoTimed(kTimeLimit, kEntryDelay) {}

  void Init() override;
  void OnMapChanged(MapTile& nowMap) override;

 private:
  void InitHeros() override;
  void InitEnemies() override;
  void OnEnd(bool isWin) override;
};

}  // namespace Game

// The maze battle: the maze team, with its treasures, against the enemies of the cell entered last. Both sides start
// with the health that they were left with.
#pragma once

#include "battle/game_info_timed.h"
#include "client/events/client_event.h"

namespace GameClient {
class BattleMazeMapInfo;
}

namespace Game {

class GameInfoBattleMaze : public GameInfoTimed {
 public:
  static constexpr float kTimeLimit = 90;
  static constexpr float kEntryDelay = 0.2f;
  // Says whether the player won.
  static inline const ClientEvent<bool> OnMazeBattleEnd;

  GameInfoBattleMaze() : GameInfoTimed(kTimeLimit, kEntryDelay) {}

  void Init() override;
  void OnMapChanged(MapTile& nowMap) override;

 private:
  void InitHeros() override;
  void InitEnemies() override;
  void OnEnd(bool isWin) override;
  void UseUniqueTreasures();
  void SaveHeroHps() const;

  Handle<BattleMazeMapInfo> battleMazeMapInfo;
};

}  // namespace Game

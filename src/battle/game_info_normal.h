// The idle battle: the battle team against endless waves of the current map's enemies, with nothing at stake.
#pragma once

#include "battle/game_info_base.h"

namespace Game {

class GameInfoNormal : public GameInfoBase {
 public:
  void Init() override;
  void OnMapChanged(MapTile& nowMap) override;
  void OnGameExit() override;
  Stage DrawnStage() const override;

  int Waves = 0;  // Odd waves come from the right, even ones from the left.

 private:
  void InitHeros() override;
  void InitEnemies() override;
  void OnEnemyDied(Character& c) override;
  Routine NextWave();
  void FollowBattleTeam();

  static void Enter(Character& figure, Vec3 position);

  bool isSpawnEnemy = false;       // The change of map has spawned the coming wave already.
  bool areHeroesSearching = true;  // False from the end of a wave until the next one's enemies have had their start.
};

}  // namespace Game

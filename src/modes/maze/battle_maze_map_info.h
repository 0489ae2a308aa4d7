// A maze cell that holds a fight: an ordinary one, a hard one, or the floor's boss. Its enemies keep their wounds when
// the player loses.
#pragma once

#include "battle/figures/character.h"
#include "client/heroes/battle_team.h"
#include "modes/maze/maze_cells.h"

namespace GameClient {

class BattleMazeMapInfo : public BaseMazeMapInfo {
 public:
  using BaseMazeMapInfo::BaseMazeMapInfo;

  bool IsShow() const override { return Type == MazeType::Boss || CheckShow(); }
  void OnInit() override;
  void OnEnter() override;
  // Settles the last fight.
  void OnExit() override;
  void ClearData() override;

  MazeBattleParamType ParamType() const;
  // Builds EnemyTeam afresh. An enemy's HeroInfoID is its place in the line-up.
  const BattleTeam& GetBattleEnemyTeam();
  // From 0 to 1.
  float GetEnemyHp(int heroInfoID) const;
  void SaveEnemyHps(const Game::Characters& characters);

  BattleTeam EnemyTeam;
  RowPtr<GameClient::MazeBattleData> MazeBattleData;
  RowPtr<GameClient::MazeBattleParamData> MazeBattleParamData;

 private:
  std::string EnemyHpsKey() const;
  void OnBattleEnd(bool won);

  bool isWin = false;
};

}  // namespace GameClient

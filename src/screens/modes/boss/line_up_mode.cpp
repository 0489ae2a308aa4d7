/*
 * Adapts the line-up board to the boss fight and to the maze, each with its own team, enemies and
 * way to start. The board gets one of the two classes from LineUpMode::For, fills Team() when the
 * player starts, and passes the enemies it has shown to StartFight. BossLineUp works on GameModule
 * and MazeLineUp on MazeModule, which also supplies the heroes' health.
 */
#include "screens/modes/boss/line_up_mode.h"

#include "battle/game_manager.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/heroes/hero_info.h"
#include "modes/maze/battle_maze_map_info.h"
#include "modes/maze/maze_module.h"
#include "screens/main/board/game_board.h"
#include "screens/modes/maze/maze_board.h"

namespace UI {
namespace {

class BossLineUp : public LineUpMode {
 public:
  std::string Title() const override { return LocalizedUtil::T("UI_BATTLETEAMBOARD", game->NowHookMapData()->MapFlag); }
  BattleTeam& Team() const override { return game->BattleTeam; }
  const UIGroup* Home() const override { return GameBoard::Group.Get(); }

  HeroList Enemies() const override {
    const MapData& map = *game->NowHookMapData();
    HeroList enemies;
    // New records are made on each call. The board therefore calls once and gives the same records
    // to StartFight.
    for (const int id : map.EnemiesID)
      enemies.push_back(std::make_shared<HeroInfo>(map.EnemyLevel, game->HeroDatas[id]));
    return enemies;
  }

  void StartFight(const BattleTeam& enemies) const override {
    // The enemies and the saved team must be in place before FightBoss() starts the battle.
    game->EnemyTeam = enemies;
    game->BattleTeam.Save(GameModule::BattleTeamKey);
    game->FightBoss();
  }

 private:
  Handle<GameModule> game = *Client::Ins()->Game;
};

class MazeLineUp : public LineUpMode {
 public:
  BattleTeam& Team() const override { return maze->MyTeam; }
  const UIGroup* Home() const override { return MazeBoard::Group.Get(); }
  std::optional<float> HealthOf(const HeroInfo& hero) const override { return maze->HealthOf(hero); }

  HeroList Enemies() const override {
    const BattleMazeMapInfo& cell = *maze->NowBattleMazeMapInfo;
    // A copy of the list, so clearing an entry leaves the cell's own team whole. If the second of
    // three has no health left, the result is {A, null, C}, and the others keep their positions.
    HeroList enemies = cell.EnemyTeam.Members();
    for (HeroPtr& enemy : enemies) {
      if (cell.GetEnemyHp(enemy->HeroInfoID) == 0) enemy = nullptr;
    }
    return enemies;
  }

  void StartFight(const BattleTeam& enemies) const override {
    maze->EnemyTeam = enemies;
    maze->SaveMyTeam();
    GameManager::Ins()->CreateGame(GameMode::MazeBattle);
  }

 private:
  Handle<MazeModule> maze = *Client::Ins()->Maze;
};

}  // namespace

std::unique_ptr<LineUpMode> LineUpMode::For(GameMode mode) {
  if (mode == GameMode::Boss) return std::make_unique<BossLineUp>();
  if (mode == GameMode::MazeBattle || mode == GameMode::MazeBoss) return std::make_unique<MazeLineUp>();
  // The board cannot work without a mode, so an unsupported one throws here instead of returning
  // null.
  throw std::invalid_argument("this mode has no line-up");
}

}  // namespace UI

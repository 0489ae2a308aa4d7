#include "screens/modes/boss/line_up_mode.h"

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/heroes/hero_info.h"
#include "screens/main/board/game_board.h"

namespace UI {
namespace {

class BossLineUp : public LineUpMode {
 public:
  std::string Title() const override { return LocalizedUtil::T("UI_BATTLETEAMBOARD", game->NowHookMapData()->MapFlag); }
  BattleTeam& Team() const override { return game->BattleTeam; }
  const UIGroup* Home() const override { return GameBoard::Group; }

  HeroList Enemies() const override {
    const MapData& map = *game->NowHookMapData();
    HeroList enemies;
    for (const int id : map.EnemiesID)
      enemies.push_back(std::make_shared<HeroInfo>(map.EnemyLevel, game->HeroDatas[id]));
    return enemies;
  }

  void StartFight(const BattleTeam& enemies) const override {
    game->EnemyTeam = enemies;
    game->BattleTeam.Save(GameModule::BattleTeamKey);
    game->FightBoss();
  }

 private:
  Handle<GameModule> game = *Client::Ins()->Game;
};

}  // namespace

std::unique_ptr<LineUpMode> LineUpMode::For(GameMode mode) {
  if (mode == GameMode::Boss) return std::make_unique<BossLineUp>();
  throw std::invalid_argument("this mode has no line-up");
}

}  // namespace UI

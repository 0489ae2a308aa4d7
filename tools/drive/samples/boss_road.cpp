#include "client/client.h"
#include "client/heroes/game_module.h"
#include "drive/samples.h"
#include "screens/modes/boss/battle_team_board.h"
#include "screens/modes/boss/boss_dialogs.h"
#include "screens/modes/boss/fight_boss_board.h"

namespace Drive {
namespace {

using namespace UI;

const Sample kLevelInfo("UI/LevelInfoDialog", [] { LevelInfoDialog::Show(Client::Ins()->Game->NowHookMapData()); });
// A full line-up, whose tags stand closest together, and a hero left over for the list.
const Sample kLineUp("UI/BattleTeamBoard", [] {
  GameModule& game = *Client::Ins()->Game;
  for (const int id : {2001, 3001, 4001, 5001, 2005, 3002, 4003}) {
    const HeroPtr hero = game.AddHero(id, false);
    if (game.BattleTeam.Count() < BattleTeam::MaxCount) game.BattleTeam.AddMember(hero);
  }
  BattleTeamBoard::Show(GameMode::Boss);
});
// A full line-up, the widest row of cards.
const Sample kFight("UI/FightBossBoard", [] {
  GameModule& game = *Client::Ins()->Game;
  for (const int id : {2001, 3001, 4001, 5001, 2005, 3002}) game.BattleTeam.AddMember(game.AddHero(id, false));
  game.FightBoss();
  FightBossBoard::Show();
});
// A second win once the map is passed.
const Sample kWin("UI/FightBossWinDialog", [] {
  const GameModule& game = *Client::Ins()->Game;
  FightBossWinDialog::Show(game.NowHookMapData(), !game.IsMapPassed(game.NowHookMapID()));
});
const Sample kRoadEnd("UI/RoadEndDialog", [] {
  const GameModule& game = *Client::Ins()->Game;
  RoadEndDialog::Show(game.MapDatas[game.MaxMapID]);
});
const Sample kLose("UI/FightBossLoseDialog", FightBossLoseDialog::Show);

}  // namespace
}  // namespace Drive

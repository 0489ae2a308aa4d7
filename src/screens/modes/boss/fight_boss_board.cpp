/*
 * Accompanies a running fight with its clock, the heroes' cards, both sides' bonds and a speed
 * switch. Opening hides the cards, starts ShowCards to fill them after a short delay, and applies
 * the stored speed. The battle is fetched from GameManager at each use and may be null, so the
 * board can outlast it. The speed choice itself is kept in GameModule.
 */
#include "screens/modes/boss/fight_boss_board.h"

#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "client/bonds/fetter_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "engine/time/time.h"
#include "screens/main/cells/fetter_item.h"
#include "screens/main/cells/hero_card_item.h"
#include "screens/modes/rules/rule_dialogs.h"

namespace UI {
namespace {

// At this scale three seconds of game time pass in two real seconds.
constexpr float kFastSpeed = 1.5f;
constexpr float kCardDelay = 0.3f;  // The figures take the field just before.

HeroList RecordsOf(const GameTeam& team) {
  HeroList records;
  for (const auto& figure : team.Members()) records.push_back(figure->HeroInfo);
  return records;
}

}  // namespace

void FightBossBoard::Bind(Binder& bind) {
  bind.Field("txtTime", txtTime);
  bind.Field("MyFetterItem", myFetterItem);
  bind.Field("EnemyFetterItem", enemyFetterItem);
  bind.Field("heroCardItems", heroCardItems);
  bind.Field("goWinEffect", goWinEffect);
  bind.Field("goSpeedEffect", goSpeedEffect);
  bind.Action("OnAddSpeedClick", &FightBossBoard::OnAddSpeedClick);
  bind.Action("OnTipClick", &FightBossBoard::OnTipClick);
  bind.Action("OnInfoClick", &FightBossBoard::OnInfoClick);
}

void FightBossBoard::OnUIShow(const UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  // Hidden until ShowCards has fighters to put on them; cards without a fighter stay hidden.
  for (const auto& card : heroCardItems) card->Object().SetActive(false);
  StartRoutine(ShowCards());
  ApplySpeed();
}

Routine FightBossBoard::ShowCards() {
  co_await Seconds(kCardDelay);
  const GameInfoBase* battle = GameManager::GameInfo();
  // The battle may have ended during the wait, and then there is nothing to show.
  if (!battle) co_return;
  const Characters& fighters = battle->MyTeam.Members();
  for (size_t i = 0; i < std::min(fighters.size(), heroCardItems.size()); ++i) {
    heroCardItems[i]->Object().SetActive(true);
    heroCardItems[i]->SetData(*fighters[i]);
  }
  FetterModule& bonds = *Client::Ins()->Fetter;
  // Worked out from the fighters actually on the field. Each search has to come before its result
  // is read from the module.
  bonds.FindFetters(RecordsOf(battle->MyTeam), true);
  myFetterItem->SetData(bonds.MyFetters);
  bonds.FindFetters(RecordsOf(battle->EnemyTeam), false);
  enemyFetterItem->SetData(bonds.EnemyFetters);
}

void FightBossBoard::OnUpdate() {
  // Rounds to the nearest second: 12.4 shows 12 and 12.5 shows 13. Once the battle is gone, the
  // last value stays.
  if (const GameInfoBase* battle = GameManager::GameInfo()) txtTime->SetText(std::lround(battle->LimitTime));
}

void FightBossBoard::ApplySpeed() {
  const bool isFast = Client::Ins()->Game->BossDoubleSpeed();
  // The light follows the stored choice even when the line below keeps the speed at 1.
  goSpeedEffect->SetActive(isFast);
  // Only a battle's end puts the speed back, so after it the switch must leave the speed alone.
  const GameInfoBase* battle = GameManager::GameInfo();
  Time::SetScale(isFast && battle && battle->IsLimitTime ? kFastSpeed : 1);
}

void FightBossBoard::OnAddSpeedClick() {
  GameModule& game = *Client::Ins()->Game;
  // Stored before ApplySpeed, which reads the choice back from the module.
  game.SetBossDoubleSpeed(!game.BossDoubleSpeed());
  ApplySpeed();
}

void FightBossBoard::OnInfoClick() { RestraintDilog::Show(); }

const ComponentType<FightBossBoard> kFightBossBoard("FightBossBoard");

}  // namespace UI

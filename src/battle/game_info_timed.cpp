/*
 * Runs a fight that ends when one side has nobody left alive. A change of map brings the figures
 * in, at once or after a delay, and sets the clock. A reported death checks the side it hit, and
 * the last one leads through OnGameEnd to the derived mode's OnEnd. The static helpers prepare
 * records and figures for those modes.
 */
#include "battle/game_info_timed.h"

#include "battle/figures/components.h"
#include "client/heroes/hero_info.h"
#include "client/util/saturate.h"

namespace Game {

void GameInfoTimed::OnMapChanged(MapTile& /*nowMap*/) {
  if (entryDelay > 0) {
    CallAfter(*this, entryDelay, [this] { BringUpFigures(); });
  } else {
    BringUpFigures();
  }
  RestartClock();
}

void GameInfoTimed::BringUpFigures() {
  // With an entry delay the battle may have ended before this runs, and then no figure may enter.
  if (IsGameEnd) return;
  InitHeros();
  InitEnemies();
}

void GameInfoTimed::RestartClock() {
  IsLimitTime = true;
  LimitTime = timeLimit;
}

void GameInfoTimed::OnHeroDied(Character& /*c*/) {
  if (!MyTeam.IsAnyAlive()) OnGameEnd(false, false);
}

void GameInfoTimed::OnEnemyDied(Character& /*c*/) {
  if (!EnemyTeam.IsAnyAlive()) OnGameEnd(true, false);
}

void GameInfoTimed::OnGameEnd(bool isWin, bool isTimeUp) {
  GameInfoBase::OnGameEnd(isWin, isTimeUp);
  // The flag is set before OnEnd runs, so an end reported from inside OnEnd cannot start it again.
  if (!std::exchange(IsGameEnd, true)) OnEnd(isWin);
}

void GameInfoTimed::PlayVictory(bool isWin) const {
  for (const auto& winner : (isWin ? MyTeam : EnemyTeam).LivingMembers()) winner->animation->Victory();
}

void GameInfoTimed::CalcAttrWithFetters(HeroInfo& hero, const FetterList& fetters) {
  hero.CalcAttr();
  for (const auto& fetter : fetters) {
    hero.SetAttr(hero.NowAttr * fetter->AttrPercent, hero.ExtraAttr * fetter->ExtraAttrPercent);
  }
}

void GameInfoTimed::ScaleAttr(HeroInfo& hero, float attackParam, float armorParam, float hpParam) {
  Attr& attr = hero.NowAttr;
  // Each call rounds, so two calls are not one: an attack of 5 scaled by 1.5 and then by 2 gives 7
  // and 14, but scaled by 3 it gives 15.
  attr.Attack = FloorToInt(attackParam * attr.Attack);
  attr.P_Armor = std::floor(armorParam * attr.P_Armor);
  attr.M_Armor = std::floor(armorParam * attr.M_Armor);
  attr.HP = FloorToInt(hpParam * attr.HP);
}

void GameInfoTimed::SendIn(Character& figure) {
  figure.Object().SetActive(true);
  figure.ApplyAttr(figure.HeroInfo, true, false);
  figure.ai->StartSerachTarget();
}

void GameInfoTimed::Rally(Character& figure) {
  if (!figure.health->IsAlive()) figure.health->Relive();
  figure.ai->StartSerachTarget();
}

}  // namespace Game

/*
 * Lets the player place heroes opposite the enemy team, on a raised ground behind which the idle
 * fight is paused. The choice is kept in tempBattleTeam, with the matching figures by position in
 * charactersPos; SelectHero and UnSelectHero change both together, and RefreshMyTeam derives
 * bonds, power and markers from them. LineUpMode supplies the starting team, the enemies and the
 * board to go back to. Starting copies the figures' heroes into the mode's team, clears the ground
 * and then lets the mode begin.
 */
#include "screens/modes/boss/battle_team_board.h"

#include "battle/figures/character_animation.h"
#include "battle/game_manager.h"
#include "battle/maps/map_manager.h"
#include "battle/maps/pos_manager.h"
#include "client/bonds/fetter_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/heroes/hero_info.h"
#include "client/start/mod_menu.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input.h"
#include "framework/util/simple_scroller.h"
#include "screens/main/cells/element_filter.h"
#include "screens/main/cells/fetter_item.h"
#include "screens/main/heroes/hero_dialogs.h"
#include "screens/modes/boss/battle_team_items.h"
#include "screens/modes/boss/fight_boss_board.h"
#include "screens/modes/rules/rule_dialogs.h"

namespace UI {
namespace {

// Behind the board's canvas; a figure that stands lower is drawn over one behind it.
int SortIndexAt(Vec3 position) { return -10 - static_cast<int>(position.y); }

Character& Stand(const HeroPtr& hero, const PosManager::Points& points, int index) {
  const Vec3 position = PosManager::PositionOf(points, index);
  // The cast drops the fraction of y: a height of 2.7 gives the index -12, and -1.5 gives -9.
  Character& figure = GameManager::Ins()->SpawnBattleTeamCharacter(hero, SortIndexAt(position));
  figure.Object().SetPosition(position);
  return figure;
}

void Dismiss(Handle<Character>& place) {
  // The place is emptied as its figure is taken, so dismissing it again does nothing. ClearData
  // relies on this when it meets empty places.
  if (place) GameManager::Ins()->DespawnBattleTeamCharacter(*std::exchange(place, nullptr));
}

void SetBattlePosItems(const std::vector<Handle<BattlePosItem>>& markers, std::span<const Handle<Character>> figures) {
  for (size_t i = 0; i < markers.size(); ++i) markers[i]->SetData(figures[i].Get());
}

// The idle fight goes on behind the raised ground, so its bars and numbers must not show either.
void ShowLineUpGround(bool isShown) {
  // A call with true needs a later one with false, or the idle fight stays paused and the HUD
  // stays invisible.
  MapManager::Ins()->NowMap->ShowBattle(isShown);
  GameManager::Ins()->PauseFight(isShown);
  ModMenu::Ins()->goHUDRoot->Require<CanvasGroup>().Alpha = isShown ? 0 : 1;
}

// The member pointer lets both sides share the sum, though they rate heroes by different methods.
// The total is 64 bits wide, so adding several int ratings does not overflow.
int64_t Power(const BattleTeam& team, int (HeroInfo::*points)() const) {
  int64_t sum = 0;
  for (const HeroPtr& hero : team.Members()) sum += (*hero.*points)();
  return sum;
}

}  // namespace

void BattleTeamBoard::Bind(Binder& bind) {
  bind.Field("txtLevel", txtLevel);
  bind.Field("txtMyBattlePoint", txtMyBattlePoint);
  bind.Field("txtEnemyBattlePoint", txtEnemyBattlePoint);
  bind.Field("SimpleScroller", scroller);
  bind.Field("ElementFilter", filter);
  bind.Field("MyFetterItem", myFetterItem);
  bind.Field("EnemyFetterItem", enemyFetterItem);
  bind.Field("MyBattlePosItems", myBattlePosItems);
  bind.Field("EnemyBattlePosItems", enemyBattlePosItems);
  bind.Action("OnFightBossClick", &BattleTeamBoard::OnFightBossClick);
  bind.Action("OnAllCharacterDownClick", &BattleTeamBoard::OnAllCharacterDownClick);
  bind.Action("OnInfoClick", &BattleTeamBoard::OnInfoClick);
  bind.Action("OnRestraintClick", &BattleTeamBoard::OnRestraintClick);
  bind.Action("BtnBack", &BattleTeamBoard::BtnBack);
}

void BattleTeamBoard::OnUIShowArgs(GameMode gameMode) {
  // Comes before the ground is raised: For() throws for a mode without a line-up, and the idle
  // fight is then still untouched.
  mode = LineUpMode::For(gameMode);
  ShowLineUpGround(true);

  txtLevel->SetText(mode->Title());
  for (const HeroPtr& hero : mode->Team().Members()) SelectHero(hero);
  // Needed for an empty team, where the loop never reaches SelectHero and the markers and power
  // would not be set.
  RefreshMyTeam();
  InitEnemyTeam();

  // Must be filled before the filter starts, because OnChanged applies the filter to this list.
  allHeroInfos = Client::Ins()->Game->HeroInfosSorted();
  filter->Start({*this, &BattleTeamBoard::OnChanged});
}

void BattleTeamBoard::OnUIClose() {
  SingleUiBehaviour::OnUIClose();
  ClearData();
  ShowLineUpGround(false);
}

void BattleTeamBoard::InitEnemyTeam() {
  const HeroList enemies = mode->Enemies();
  for (int i = 0; i < std::ssize(enemies); ++i) {
    // A fallen enemy leaves a gap and the others keep their positions: {A, null, C} stands figures
    // at 0 and 2, while tempEnemyTeam receives A and C.
    if (!enemies[i]) continue;
    characterEnemy.at(i) = Stand(enemies[i], PosManager::Ins()->battleEnemyPos, i);
    characterEnemy[i]->animation->SetDirection(MoveDirection::Left);
    tempEnemyTeam.AddMember(enemies[i]);
  }
  FetterModule& bonds = *Client::Ins()->Fetter;
  bonds.FindFetters(tempEnemyTeam.Members(), false);
  enemyFetterItem->SetData(bonds.EnemyFetters);
  txtEnemyBattlePoint->SetText(Power(tempEnemyTeam, &HeroInfo::EnemyGameLevelBattlePoint));
  SetBattlePosItems(enemyBattlePosItems, characterEnemy);
}

void BattleTeamBoard::RefreshMyTeam() {
  FetterModule& bonds = *Client::Ins()->Fetter;
  // FindFetters leaves its result in the shared module, so it has to run before MyFetters is read;
  // the flag picks the side.
  bonds.FindFetters(tempBattleTeam.Members(), true);
  myFetterItem->SetData(bonds.MyFetters);
  txtMyBattlePoint->SetText(Power(tempBattleTeam, &HeroInfo::BattlePoint));
  SetBattlePosItems(myBattlePosItems, charactersPos);
}

bool BattleTeamBoard::SelectHero(const HeroPtr& hero) {
  if (!tempBattleTeam.AddMember(hero)) {
    ShowTip("UI_BATTLETEAMBOARD_1");
    return false;
  }
  // A null place must exist here: one figure stands for each member, and the array has
  // BattleTeam::MaxCount places. The first gap is taken, so a hero may fill the place of one
  // removed earlier.
  const auto vacant = std::find(charactersPos.begin(), charactersPos.end(), nullptr);
  *vacant = Stand(hero, PosManager::Ins()->battleHeroPos, static_cast<int>(vacant - charactersPos.begin()));
  RefreshMyTeam();
  return true;
}

bool BattleTeamBoard::UnSelectHero(const HeroPtr& hero) {
  if (!tempBattleTeam.RemoveMember(hero)) return false;
  for (Handle<Character>& place : charactersPos) {
    // Matches by record. The other figures do not move up, so their positions survive the removal.
    if (place && place->HeroInfo == hero) Dismiss(place);
  }
  RefreshMyTeam();
  return true;
}

void BattleTeamBoard::OnChanged() { scroller->SetDatas(filter->Apply(allHeroInfos)); }

void BattleTeamBoard::RefreshScroller() { scroller->Refresh(); }

void BattleTeamBoard::ClearData() {
  std::ranges::for_each(charactersPos, Dismiss);
  std::ranges::for_each(characterEnemy, Dismiss);
}

void BattleTeamBoard::OnFightBossClick() {
  if (!IsOnTop()) return;
  if (tempBattleTeam.Count() == 0) return ShowTip("UI_BATTLETEAMBOARD_2");
  BattleTeam& team = mode->Team();
  // The team is rebuilt in order of position, not of choosing. If A, B and C stand and B is
  // replaced by D, the order is A, D, C. The check for an empty line-up comes earlier, so a
  // refused start leaves the mode's team as it was.
  team.Clear();
  for (const auto& figure : charactersPos) {
    if (figure) team.AddMember(figure->HeroInfo);
  }
  // The heroes have been copied by now, so the figures can go. The ground is lowered before
  // StartFight, which keeps its pause from reaching the new battle.
  ClearData();
  ShowLineUpGround(false);
  mode->StartFight(tempEnemyTeam);
  FightBossBoard::Show();
}

void BattleTeamBoard::OnAllCharacterDownClick() {
  tempBattleTeam.Clear();
  std::ranges::for_each(charactersPos, Dismiss);
  RefreshMyTeam();
  // The heroes were removed without a tap on their cells, so the list has to redraw its selection
  // marks.
  RefreshScroller();
}

void BattleTeamBoard::OnInfoClick() { FetterDialog::Show(); }

void BattleTeamBoard::OnRestraintClick() { RestraintDilog::Show(); }

void BattleTeamBoard::BtnBack() {
  if (IsOnTop()) BackTo(mode->Home());
}

void BattleTeamBoard::OnUpdate() {
  if (TakeBackKeyFor(*this)) BtnBack();
}

const ComponentType<BattleTeamBoard> kBattleTeamBoard("BattleTeamBoard");

}  // namespace UI

/*
 * Turns taps into changes of the line-up and shows the state of a hero in the list or of a figure
 * on the ground. Neither component owns the selection: both call BattleTeamBoard, and the list
 * cell reads the result back. A tap on a marker also refreshes the list, while the board itself
 * updates the markers through SetData.
 */
#include "screens/modes/boss/battle_team_items.h"

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/heroes/hero_info.h"
#include "screens/main/cells/hero_item.h"
#include "screens/modes/boss/battle_team_board.h"

namespace UI {

void BattleTeamItem::Bind(Binder& bind) {
  bind.Field("HeroItem", heroItem);
  bind.Field("goSelected", goSelected);
  bind.Field("goDead", goDead);
  bind.Field("goHp", goHp);
  bind.Field("imgHeroHP", imgHeroHP);
}

void BattleTeamItem::UpdateCell(const SimpleViewHolder& holder, const HeroPtr& hero) {
  heroInfo = hero;
  Object().SetName(std::to_string(holder.ItemIndex));
  heroItem->SetData(hero);
  const auto board = BattleTeamBoard::Ins();
  if (!board) return;  // It has closed, and is gone at the end of this frame.
  const std::optional<float> health = board->Mode().HealthOf(*hero);
  // Without a health value the bar is full but hidden, since an empty optional is neither equal to
  // nor greater than 0. A value of 0 shows goDead, and 0.4 shows a bar filled to 0.4.
  imgHeroHP->FillAmount = health.value_or(1);
  goDead->SetActive(health == 0.0f);
  goHp->SetActive(health > 0.0f);
  goSelected->SetActive(board->CheckSelect(hero));
}

void BattleTeamItem::OnPointerClick() {
  BattleTeamBoard& board = *BattleTeamBoard::Ins();
  if (board.Mode().HealthOf(*heroInfo) == 0.0f) return;
  // UnSelectHero returns false for a hero who is not in the line-up, which turns the tap into a
  // selection. That can be refused, so the mark is read from the board and not simply flipped.
  if (!board.UnSelectHero(heroInfo)) board.SelectHero(heroInfo);
  goSelected->SetActive(board.CheckSelect(heroInfo));
}

void BattlePosItem::Bind(Binder& bind) {
  bind.Field("imgFrame", imgFrame);
  bind.Field("imgIcon", imgIcon);
  bind.Field("txtLevel", txtLevel);
  bind.Field("goHeroEffect", goHeroEffect);
  bind.Field("goEnemyEffect", goEnemyEffect);
}

void BattlePosItem::SetData(const Character* figure) {
  Object().SetActive(figure != nullptr);
  info = figure ? figure->HeroInfo : nullptr;
  if (!info) return;
  Object().SetPosition(figure->Position());
  // Looks for this very record, not for an equal hero. A boss enemy gets a record of its own and
  // so counts as an enemy even if the player has the same hero.
  const bool isOwned = std::ranges::count(Client::Ins()->Game->HeroInfos, info) > 0;
  goHeroEffect->SetActive(isOwned);
  goEnemyEffect->SetActive(!isOwned);
  const int element = static_cast<int>(info->Data->AttributeType);
  imgFrame->SetSprite(fmt::format("HeroIcon/AttrBG{}", element));
  imgIcon->SetSprite(fmt::format("HeroIcon/Attribute{}", element));
  txtLevel->SetText(LocalizedUtil::T("UI_BATTLEPOSITEM", info->Level));
}

void BattlePosItem::OnPointerClick() {
  BattleTeamBoard::Ins()->UnSelectHero(HeroPtr(info));  // A copy: the change empties this marker.
  BattleTeamBoard::Ins()->RefreshScroller();
}

const ComponentType<BattleTeamItem> kBattleTeamItem("BattleTeamItem");
const ComponentType<BattlePosItem> kBattlePosItem("BattlePosItem");

}  // namespace UI

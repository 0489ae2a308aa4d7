/*
 * Fills the cells for heroes and treasures and runs the dialogs that list them. Hero health comes
 * from the maze module for the player's own heroes and from the current battle cell for enemies.
 * In the choice of treasures, a tap on an item adds it to the player's treasures and closes the
 * dialog, while a video draws a new offer with a higher lowest grade. The bag and hero dialogs
 * hand whole lists to their scrollers.
 */
#include "screens/modes/maze/maze_info_dialogs.h"

#include <algorithm>

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "modes/maze/battle_maze_map_info.h"
#include "modes/maze/maze_module.h"
#include "screens/main/cells/fill_cells.h"
#include "screens/main/cells/hero_item.h"

namespace UI {
namespace {

// The name key and colour of one grade; the grade is the index into kGrades.
struct TreasureGrade {
  const char* NameKey;
  Color Tint;
};

constexpr TreasureGrade kGrades[] = {
    {"UI_MAZETREASUREITEM_SETDATA", Color::Rgb(0x60dce2)},
    {"UI_MAZETREASUREITEM_SETDATA_1", Color::Rgb(0xec6dcf)},
    {"UI_MAZETREASUREITEM_SETDATA_2", Color::Rgb(0xef963e)},
};
// Follows the table: three rows make the top grade 2. Each row also needs its own Maze/Grade
// picture.
constexpr int kTopGrade = std::ssize(kGrades) - 1;

MazeModule& Maze() { return *Client::Ins()->Maze; }

}  // namespace

void MazeBattleItem::Bind(Binder& bind) {
  bind.Field("HeroItem", heroItem);
  bind.Field("imgHP", imgHP);
  bind.Field("goDead", goDead);
  bind.Field("goHp", goHp);
}

void MazeBattleItem::SetData(const HeroPtr& hero) {
  // Looks for this very hero among the player's, so an enemy of the same kind as an owned hero
  // still counts as an enemy. For an enemy, NowBattleMazeMapInfo has to be set already.
  const bool isOwned = std::ranges::count(Client::Ins()->Game->HeroInfos, hero) > 0;
  const float nowHP = isOwned ? Maze().HealthOf(*hero) : Maze().NowBattleMazeMapInfo->GetEnemyHp(hero->HeroInfoID);
  // The two marks exclude each other: at exactly 0 the dead mark shows, and above 0 the health bar
  // does.
  goDead->SetActive(nowHP == 0);
  goHp->SetActive(nowHP > 0);
  imgHP->FillAmount = nowHP;
  heroItem->SetData(hero);
}

void MazeTreasureItem::Bind(Binder& bind) {
  bind.Field("txtName", txtName);
  bind.Field("txtGrade", txtGrade);
  bind.Field("txtDesc", txtDesc);
  bind.Field("imgIcon", imgIcon);
  bind.Field("imgGrade", imgGrade);
  bind.Field("canClick", canClick);
}

void MazeTreasureItem::SetData(const RowPtr<MazeTreasureData>& treasure) {
  mazeTreasureData = treasure;
  // Keeps the index inside the table: a grade of 5 becomes 2, and -1 becomes 0. The picture below
  // uses the clamped value too.
  const int grade = std::clamp(treasure->Grade, 0, kTopGrade);
  txtName->SetText(treasure->Name);
  txtDesc->SetText(treasure->BuffDesc);
  txtGrade->SetText(LocalizedUtil::T(kGrades[grade].NameKey));
  txtGrade->Color = txtName->Color = kGrades[grade].Tint;
  imgIcon->SetSprite(fmt::format("Maze/{}", treasure->Icon));
  imgGrade->SetSprite(fmt::format("Maze/Grade{}", grade));
}

void MazeTreasureItem::OnPointerClick() {
  const auto dialog = MazeGetTreasureDialog::Ins();
  // The same item can stand in a plain list, where the choice dialog is not there; a tap then adds
  // nothing.
  if (!canClick || !dialog) return;
  Maze().AddMyTreasure(mazeTreasureData);
  dialog->Close();
}

void MazeGetTreasureDialog::Bind(Binder& bind) {
  bind.Field("mazeTreasureItems", mazeTreasureItems);
  bind.Field("goEmpty", goEmpty);
  bind.Action("BtnRefresh", &MazeGetTreasureDialog::BtnRefresh);
}

void MazeGetTreasureDialog::OnUIShow(const UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  Offer(0);
}

void MazeGetTreasureDialog::Offer(int minGrade) {
  // Asks for as many treasures as there are items to fill, from minGrade up to the top grade.
  const MazeTreasures offer = Maze().GetMazeTreasures(static_cast<int>(mazeTreasureItems.size()), minGrade, kTopGrade);
  FillCells(mazeTreasureItems, offer);
  goEmpty->SetActive(offer.empty());
}

void MazeGetTreasureDialog::BtnRefresh() {
  // There is nothing to pay, so the first callback is empty. The new offer is tied to the dialog
  // and starts at grade 1, which leaves out grade 0.
  video.Show({}, {*this, [this] { Offer(1); }});
}

void MazeBagDialog::Show() {
  // The empty case is settled before opening, so the dialog always starts with at least one
  // treasure.
  if (Maze().MyMazeTreasureDatas.empty()) return ShowTip("UI_MAZEBAGDIALOG");
  ShowDialog<MazeBagDialog>();
}

void MazeBagDialog::OnUIShow(const UIArgs& /*args*/) { simpleScroller->SetDatas(Maze().MyMazeTreasureDatas); }

void MazeHeroDialog::OnUIShow(const UIArgs& /*args*/) { simpleScroller->SetDatas(Client::Ins()->Game->HeroInfos); }

const ComponentType<MazeBattleItem> kMazeBattleItem("MazeBattleItem");
const ComponentType<MazeTreasureItem> kMazeTreasureItem("MazeTreasureItem");
const ComponentType<MazeGetTreasureDialog> kMazeGetTreasureDialog("MazeGetTreasureDialog");
const ComponentType<MazeBagDialog> kMazeBagDialog("MazeBagDialog");
const ComponentType<MazeHeroDialog> kMazeHeroDialog("MazeHeroDialog");
const ComponentType<MazeRuleDialog> kMazeRuleDialog("MazeRuleDialog");

}  // namespace UI

/*
 * Builds the map of a floor from pooled tiles and keeps each tile in step with its cell. InitMap
 * returns the old tiles, then places the start, the rows and the end, each on a parent that
 * decides what it hides. A tap opens or enters a cell and then has the manager redraw every tile,
 * since one cell's change may alter what others show. The tiles hold no state of the game: Refresh
 * reads it from the cell each time.
 */
#include "screens/modes/maze/maze_map_manager.h"

#include "battle/game_manager.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "modes/maze/battle_maze_map_info.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"
#include "screens/main/cells/ui_show_hero.h"

namespace UI {
namespace {

// The part of a tile's height that is its side, and so hides behind the tile below.
constexpr float kTileThickness = 46;
// Hexagons interlock: their columns stand closer than their width.
constexpr float kColumnPitch = 0.75f;
// The middle column stands half a step higher than its neighbours, and the start and the end are
// in it too.
constexpr int kMiddleColumn = 1;
// Indexed by the value of MazeType, so the order has to match the enum.
constexpr std::string_view kKindNames[] = {"Empty",  "Boss", "BattleNormal", "BattlePro",   "Spa",
                                           "Reward", "Shop", "BusinessMan",  "RandomEvent", "End"};

}  // namespace

void MazeMapItem::Bind(Binder& bind) {
  bind.Field("txtName", txtName);
  bind.Field("goNormal", goNormal);
  bind.Field("goCanShow", goCanShow);
  bind.Field("goShow", goShow);
  bind.Field("goPassed", goPassed);
  bind.Field("goHard", goHard);
  bind.Field("imgIcon", imgIcon);
  bind.Field("character", character);
  bind.Action("OnPointerClick", &MazeMapItem::OnPointerClick);
}

void MazeMapItem::SetData(BaseMazeMapInfo& cell) {
  mazeMapInfo = cell;
  Object().SetName(std::to_string(cell.PosIndex));
  Refresh();
}

void MazeMapItem::Refresh() {
  const BaseMazeMapInfo& cell = *mazeMapInfo;
  const bool isOpened = cell.IsClicked;
  const bool isPassed = cell.IsPass;
  const bool isVisible = cell.IsShow();
  txtName->SetText(kKindNames[static_cast<size_t>(cell.Type)]);
  txtName->Object().SetActive(false);
  // Exactly one of goCanShow, goShow and goNormal is on: opened wins, then visible, then neither.
  goCanShow->SetActive(isVisible && !isOpened);
  goShow->SetActive(isOpened);
  goNormal->SetActive(!isVisible && !isOpened);
  goPassed->SetActive(isPassed);

  const bool isWaiting = isOpened && !isPassed;
  const bool isFight = cell.Type == MazeType::BattleNormal || cell.Type == MazeType::BattlePro;
  // Called for all kinds of cell, because passing false is what removes the figure once a fight is
  // won.
  CheckCharacter(isWaiting && isFight);
  goHard->SetActive(isWaiting && cell.Type == MazeType::BattlePro);

  const bool isOpenDoor = isPassed && cell.Type == MazeType::End;
  // A waiting cell that is no fight shows its own icon. The end is the exception that also has one
  // after it is passed: the open door.
  const bool hasIcon = isOpenDoor || (isWaiting && !isFight);
  imgIcon->Object().SetActive(hasIcon);
  if (!hasIcon) return;
  imgIcon->SetSprite(isOpenDoor ? "Maze/IconDoor" : fmt::format("Maze/Icon{}", static_cast<int>(cell.Type)));
  imgIcon->SetNativeSize();
}

void MazeMapItem::CheckCharacter(bool isShown) {
  if (!isShown) return character->DespawnCharacter();
  // The cast is sound only for the two battle kinds, which Refresh checks before it passes true.
  const HeroPtr leader = static_cast<const BattleMazeMapInfo&>(*mazeMapInfo).EnemyTeam[0];
  // Refresh runs often, so a figure already standing is kept rather than made again. It gets a new
  // HeroInfo built from the enemy's data, not the enemy itself.
  if (leader && !character->HasCharacter()) character->ShowCharacter(std::make_shared<HeroInfo>(1, leader->Data));
}

void MazeMapItem::OnPointerClick() {
  BaseMazeMapInfo& cell = *mazeMapInfo;
  // These tips only tell the player why; CanEnter below decides whether the tap goes on.
  if (cell.Type == MazeType::Boss && !cell.MazeInfo.CanEnterEnd()) ShowTip("UI_MAZEMAPITEM_ONPOINTERCLICK");
  if (cell.Type == MazeType::End && Client::Ins()->Maze->AllPass) ShowTip("UI_MAZEMAPITEM_ONPOINTERCLICK_1");
  if (!cell.CanEnter()) return;
  if (cell.IsClicked) {
    cell.OnEnter();
  } else {
    cell.IsClicked = true;
  }
  MazeMapManager::Ins()->Refresh();
}

void MazeMapManager::Bind(Binder& bind) {
  bind.Field("firstNodePos", firstNodePos);
  bind.Field("transforms", transforms);
  bind.Field("goMazeMapItem", goMazeMapItem);
}

void MazeMapManager::InitMap(const MazeInfo& info) {
  DespawnAll();
  // Higher layers are drawn in front. The last row reaches 2 * kRows half steps, so front must be
  // no less than that: the unsigned subtraction below would wrap, and at() would throw.
  const size_t front = transforms.size() - 1;
  Place(*info.MazeMapInfos.front(), kMiddleColumn, 0, front);
  for (int row = 0; row < MazeInfo::kRows; ++row) {
    for (int column = 0; column < MazeInfo::kColumns; ++column) {
      // Counted in halves to stay whole. In row 0 the side columns get 1 and the middle 2, so they
      // stand 0.5 and 1 steps up; in row 1 it is 3 and 4, or 1.5 and 2 steps. Every half step up
      // also goes one layer back.
      const int halfSteps = 2 * row + (column == kMiddleColumn ? 2 : 1);
      Place(*info.MazeMapInfos.at(BaseMazeMapInfo::GetPosIndex(column, row)), column, 0.5f * halfSteps,
            front - halfSteps);
    }
  }
  // The top middle cell is at kRows steps, so the end stands one full step above it, on the
  // rearmost layer.
  Place(*info.EndMazeMapInfo, kMiddleColumn, MazeInfo::kRows + 1, 0);
}

void MazeMapManager::Place(BaseMazeMapInfo& cell, int column, float steps, size_t layer) {
  SceneObject& tile = GameManager::Ins()->MazeItemPool->Spawn(goMazeMapItem);
  tile.SetParent(&*transforms.at(layer));
  // A pooled tile has just changed parents, so its scale is set afresh.
  tile.SetLocalScale(Vec3{1});
  // For a tile 200 wide and 246 high the pitch is 150 by 200. Column 2 at 1.5 steps then lies 150
  // right of the first node and 300 above it.
  const Vec2 pitch{kColumnPitch * tile.Size().x, tile.Size().y - kTileThickness};
  tile.SetLocalPosition(firstNodePos->LocalPosition() + Vec3{pitch * Vec2{column - kMiddleColumn, steps}, 0});
  mazeMapItems.emplace_back(tile.Require<MazeMapItem>())->SetData(cell);
}

void MazeMapManager::Refresh() {
  for (const auto& item : mazeMapItems) item->Refresh();
}

void MazeMapManager::DespawnAll() {
  // The pool takes back all tiles of this template at once. The list is cleared next, or Refresh
  // would go on drawing tiles that have been returned.
  if (!mazeMapItems.empty()) GameManager::Ins()->MazeItemPool->DespawnAll(goMazeMapItem);
  mazeMapItems.clear();
}

const ComponentType<MazeMapItem> kMazeMapItem("MazeMapItem");
const ComponentType<MazeMapManager> kMazeMapManager("MazeMapManager");

}  // namespace UI

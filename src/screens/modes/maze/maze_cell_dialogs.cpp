/*
 * Fills the dialogs of the maze's cells and turns their buttons into calls on the cell, which does
 * the paying, healing or leaving. Free choices act on the cell and then close. Choices that cost a
 * video hand over two callbacks: one pays and holds only handles and data, the other touches the
 * dialog and is tied to it. The merchant is different, as each of his offers is bought with
 * diamonds through its own item and confirmation dialog.
 */
#include "screens/modes/maze/maze_cell_dialogs.h"

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/player/player_module.h"
#include "screens/main/cells/bag_item.h"
#include "screens/main/cells/fill_cells.h"
#include "screens/modes/boss/battle_team_board.h"
#include "screens/modes/maze/maze_board.h"
#include "screens/modes/maze/maze_info_dialogs.h"
#include "screens/modes/results/result_dialogs.h"
#include "screens/modes/shop/buy_dialogs.h"

namespace UI {
namespace {

void ListRewards(const std::vector<ItemAmount>& rewards) { GetRewardDialog::Show({rewards.begin(), rewards.end()}); }

// A video may end after its dialog has been closed, or its cell used or replaced.
bool IsWaiting(const BaseMazeMapInfo* cell) { return cell && !cell->IsPass; }

// A video can pay after its dialog has closed and the board is already uncovered, so the board is
// redrawn from here. It is left alone when it is absent or not running.
void RefreshBoard() {
  if (const auto board = MazeBoard::Ins(); board && board->IsRunning()) board->RefreshProgress();
}

}  // namespace

void MazeBattleDialog::Bind(Binder& bind) {
  bind.Field("heroItems", heroItems);
  bind.Field("rewardItems", rewardItems);
  bind.Field("imgFlag", imgFlag);
  bind.Field("txtTitle", txtTitle);
  bind.Action("BtnBattle", &MazeBattleDialog::BtnBattle);
}

void MazeBattleDialog::ShowCell() {
  // The number picks both the picture and the title: kind 1 gives UI/MapFlag1 and
  // UI_MAZEBATTLEDIALOG_TITLE1. A new kind needs both.
  const int kind = static_cast<int>(cell->ParamType());
  imgFlag->SetSprite(fmt::format("UI/MapFlag{}", kind));
  txtTitle->SetText(LocalizedUtil::T(fmt::format("UI_MAZEBATTLEDIALOG_TITLE{}", kind)));
  FillCells(heroItems, cell->EnemyTeam.Members());
  FillCells(rewardItems, cell->MazeBattleParamData->Rewards);
}

void MazeBattleDialog::BtnBattle() {
  Close();
  // Closing came first here, and the uncovered board may have replaced the cell, so the handle is
  // tested before the line-up opens.
  if (cell) BattleTeamBoard::Show(GameMode::MazeBattle);
}

void MazeRandomEventDialog::Bind(Binder& bind) {
  bind.Field("txtTitle", txtTitle);
  bind.Field("txtDesc", txtDesc);
  bind.Action("BtnExit", &MazeRandomEventDialog::BtnExit);
  bind.Action("BtnEvent", &MazeRandomEventDialog::BtnEvent);
}

void MazeRandomEventDialog::ShowCell() {
  txtTitle->SetText(cell->MazeRandomEventData->Title);
  txtDesc->SetText(cell->MazeRandomEventData->Desc);
}

void MazeRandomEventDialog::BtnExit() {
  cell->OnExit();
  Close();
}

void MazeRandomEventDialog::BtnEvent() {
  // Taken out of the cell first, because it is still read after Close, when the cell may be gone.
  const auto event = cell->MazeRandomEventData;
  cell->GetReward();
  Close();
  if (event->Type == MazeRandomEventType::Reward) ListRewards(event->Rewards);
}

void MazeRewardDialog::Bind(Binder& bind) {
  bind.Field("txtDesc", txtDesc);
  bind.Field("normalItems", normalItems);
  bind.Field("superItems", superItems);
  bind.Action("BtnTreasure", &MazeRewardDialog::BtnTreasure);
  bind.Action("BtnNormal", &MazeRewardDialog::BtnNormal);
  bind.Action("BtnSuper", &MazeRewardDialog::BtnSuper);
}

void MazeRewardDialog::ShowCell() {
  txtDesc->SetText(cell->MazeRewardData->Desc);
  FillCells(normalItems, cell->MazeRewardData->NormalRewards);
  FillCells(superItems, cell->MazeRewardData->SuperRewards);
}

void MazeRewardDialog::BtnTreasure() {
  // Without a treasure the dialog stays open, so that the player can still choose another reward.
  if (!cell->GetTreasureReward()) return ShowTip("UI_MAZEREWARDDIALOG_NOTREASURE");
  ShowTip("UI_MAZEREWARDDIALOG_BTNTREASURE");
  Close();
}

void MazeRewardDialog::BtnNormal() {
  // Held on its own for the same reason as the event above: the list is shown after Close.
  const auto chest = cell->MazeRewardData;
  cell->GetNormalReward();
  Close();
  ListRewards(chest->NormalRewards);
}

void MazeRewardDialog::BtnSuper() {
  video.Show(
      [cell = cell, chest = cell->MazeRewardData] {
        // Checked when the video ends, not when it starts. A cell passed in the meantime pays
        // nothing more.
        if (!IsWaiting(cell.Get())) return;
        cell->GetSuperReward();
        // Comes after the reward, so that the tiles are drawn with the cell's new state.
        RefreshBoard();
        ListRewards(chest->SuperRewards);
      },
      {*this, &MazeRewardDialog::Close});
}

void MazeSpaDialog::Bind(Binder& bind) {
  bind.Action("BtnNormalSpa", &MazeSpaDialog::BtnNormalSpa);
  bind.Action("BtnSuperSpa", &MazeSpaDialog::BtnSuperSpa);
}

void MazeSpaDialog::BtnNormalSpa() {
  cell->NormalSpa();
  Close();
}

void MazeSpaDialog::BtnSuperSpa() {
  video.Show(
      [cell = cell] {
        // The same check as for the chest: the handle may have emptied, or the cell been passed,
        // while the video ran.
        if (!IsWaiting(cell.Get())) return;
        cell->SuperSpa();
        RefreshBoard();
      },
      {*this, &MazeSpaDialog::Close});
}

void MazeTravelItem::Bind(Binder& bind) {
  bind.Field("BagItem", bagItem);
  bind.Field("txtDiscount", txtDiscount);
  bind.Field("txtPrice", txtPrice);
  bind.Field("goSoldOut", goSoldOut);
}

void MazeTravelItem::SetData(BusinessManMazeMapInfo& merchant, const ShopItemAmount& offer) {
  businessManMazeMapInfo = merchant;
  shopItemAmount = offer;
  // Items are filled again at each showing, so the mark of an earlier sale has to be wiped before
  // the redraw.
  soldOut = false;
  RefreshData();
}

void MazeTravelItem::RefreshData() {
  // Stored as well as shown, so that the confirmation asks for exactly the price on the label.
  price = businessManMazeMapInfo->PriceOf(*shopItemAmount);
  txtDiscount->SetText(LocalizedUtil::T("UI_MAZETRAVELITEM_REFRESHDATA", businessManMazeMapInfo->Discount()));
  txtPrice->SetText(price);
  goSoldOut->SetActive(soldOut);
  bagItem->SetData(*shopItemAmount);
}

void MazeTravelItem::OnPointerClick() {
  if (soldOut) return;
  // The price is copied into the callback. If a discount turns 100 into 80 while the confirmation
  // is open, this purchase still costs the 100 that was agreed to.
  ItemBuyDialog::Show(*shopItemAmount, price, CurrencyType::Diamond, {*this, [this, asked = price] { Buy(asked); }});
}

void MazeTravelItem::Buy(int askedPrice) {
  // Order matters: a sold offer returns before UseDiamond is reached, and the item is added only
  // once the diamonds are taken. A refused payment leaves the offer on sale.
  if (soldOut || !Client::Ins()->Player->UseDiamond(askedPrice)) return;
  Client::Ins()->Bag->AddItemToBag(*shopItemAmount);
  soldOut = true;
  RefreshData();
  ListRewards({*shopItemAmount});
}

void MazeTravelDialog::Bind(Binder& bind) {
  bind.Field("MazeTravelItems", mazeTravelItems);
  bind.Action("BtnGetDiscount", &MazeTravelDialog::BtnGetDiscount);
}

void MazeTravelDialog::ShowCell() {
  const auto& offers = cell->MazeTravelData->ShopItemAmounts;
  // Offer i goes to item i. The layout needs at least as many items as there are offers, since
  // at() throws beyond the last one.
  for (size_t i = 0; i < offers.size(); ++i) mazeTravelItems.at(i)->SetData(*cell, offers[i]);
}

void MazeTravelDialog::OnUIClose() {
  // Runs on closing, when the merchant's cell may already have been replaced.
  if (cell) cell->OnExit();
}

void MazeTravelDialog::BtnGetDiscount() {
  video.Show(
      [cell = cell] {
        // AddDiscount is called only for a merchant still waiting, and the tip shows the value it
        // returns.
        if (IsWaiting(cell.Get())) ShowTip("UI_MAZETRAVELDIALOG_BTNGETDISCOUNT", cell->AddDiscount());
      },
      {*this, [this] {
         // Recomputes each price with the new discount. RefreshData, unlike SetData, keeps the
         // sold marks.
         for (const auto& item : mazeTravelItems) item->RefreshData();
       }});
}

const ComponentType<MazeBattleDialog> kMazeBattleDialog("MazeBattleDialog");
const ComponentType<MazeRandomEventDialog> kMazeRandomEventDialog("MazeRandomEventDialog");
const ComponentType<MazeRewardDialog> kMazeRewardDialog("MazeRewardDialog");
const ComponentType<MazeSpaDialog> kMazeSpaDialog("MazeSpaDialog");
const ComponentType<MazeTravelItem> kMazeTravelItem("MazeTravelItem");
const ComponentType<MazeTravelDialog> kMazeTravelDialog("MazeTravelDialog");

}  // namespace UI

// The dialogs of the maze's cells. Closing one uncovers the board, which may begin a new day and so end the cell: each
// acts first and closes afterwards.
#pragma once

#include <optional>

#include "modes/maze/battle_maze_map_info.h"
#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

class BagItem;
class MazeBattleItem;

// Shared base of the cell dialogs. Show passes the cell as a handle, OnUIShowArgs stores it, and
// only then does ShowCell run, so an override can rely on the cell being set. Self names the
// dialog to open, which lets each subclass inherit a Show that takes its own kind of cell.
template <class Self, class Cell>
class MazeCellDialog : public UIBehaviour, public TakesArgs<Handle<Cell>> {
 public:
  static void Show(Cell& shown) { ShowDialog<Self>(Handle<Cell>(shown)); }

 protected:
  // Empty by default, for a dialog such as the spa's that has nothing to fill in.
  virtual void ShowCell() {}

  // Can become empty when the maze is replaced, so test it in code that runs after closing or
  // after a video.
  Handle<Cell> cell;

 private:
  // Final, so that no subclass can skip storing the cell; they override ShowCell instead.
  void OnUIShowArgs(Handle<Cell> shown) final {
    cell = shown;
    ShowCell();
  }
};

class MazeBattleDialog : public MazeCellDialog<MazeBattleDialog, BattleMazeMapInfo> {
 public:
  void Bind(Binder& bind) override;

 private:
  void ShowCell() override;
  void BtnBattle();

  std::vector<Handle<MazeBattleItem>> heroItems;
  std::vector<Handle<BagItem>> rewardItems;
  Handle<Image> imgFlag;
  Handle<Text> txtTitle;
};

class MazeRandomEventDialog : public MazeCellDialog<MazeRandomEventDialog, RandomEventMazeMapInfo> {
 public:
  void Bind(Binder& bind) override;

 private:
  void ShowCell() override;
  void BtnExit();
  void BtnEvent();

  Handle<Text> txtTitle, txtDesc;
};

class MazeRewardDialog : public MazeCellDialog<MazeRewardDialog, RewardMazeMapInfo> {
 public:
  void Bind(Binder& bind) override;

 private:
  void ShowCell() override;
  void BtnTreasure();
  void BtnNormal();
  void BtnSuper();

  Handle<Text> txtDesc;
  std::vector<Handle<BagItem>> normalItems, superItems;
  VideoRequest video;
};

class MazeSpaDialog : public MazeCellDialog<MazeSpaDialog, SpaMazeMapInfo> {
 public:
  void Bind(Binder& bind) override;

 private:
  void BtnNormalSpa();
  void BtnSuperSpa();

  VideoRequest video;
};

// One of the merchant's offers, which can be bought once.
class MazeTravelItem : public Component, public PointerHandler {
 public:
  void Bind(Binder& bind) override;
  // Has to come before RefreshData or a tap, since both read the merchant and the offer.
  void SetData(BusinessManMazeMapInfo& merchant, const ShopItemAmount& offer);
  void RefreshData();

 private:
  void OnPointerClick() override;
  // Takes the price the player confirmed, which may differ from the current one.
  void Buy(int askedPrice);

  Handle<BagItem> bagItem;
  Handle<Text> txtDiscount, txtPrice;
  Handle<SceneObject> goSoldOut;
  Handle<BusinessManMazeMapInfo> businessManMazeMapInfo;
  // Optional because an item has no offer until SetData gives it one.
  std::optional<ShopItemAmount> shopItemAmount;
  // Kept by the item, not by the merchant, and cleared by SetData.
  bool soldOut = false;
  int price = 0;
};

// The merchant moves on however this is closed.
class MazeTravelDialog : public MazeCellDialog<MazeTravelDialog, BusinessManMazeMapInfo> {
 public:
  void Bind(Binder& bind) override;

 private:
  void ShowCell() override;
  void OnUIClose() override;
  void BtnGetDiscount();

  std::vector<Handle<MazeTravelItem>> mazeTravelItems;
  VideoRequest video;
};

}  // namespace UI

// The maze's treasures and heroes: their cells, the choice after a win, and the lists behind the board's buttons.
#pragma once

#include "framework/util/simple_scroller.h"
#include "modes/maze/maze_data.h"
#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

class HeroItem;

// One of the player's heroes, or an enemy of the cell entered last, with the health that it has left.
class MazeBattleItem : public SimpleCellView<HeroPtr> {
 public:
  void Bind(Binder& bind) override;
  void UpdateCell(const SimpleViewHolder&, const HeroPtr& hero) override { SetData(hero); }
  void SetData(const HeroPtr& hero);

 private:
  Handle<HeroItem> heroItem;
  Handle<Image> imgHP;
  Handle<SceneObject> goDead, goHp;
};

class MazeTreasureItem : public SimpleCellView<RowPtr<MazeTreasureData>>, public PointerHandler {
 public:
  void Bind(Binder& bind) override;
  void UpdateCell(const SimpleViewHolder&, const RowPtr<MazeTreasureData>& treasure) override { SetData(treasure); }
  void SetData(const RowPtr<MazeTreasureData>& treasure);

 private:
  bool TakesTaps() const override { return canClick; }
  void OnPointerClick() override;

  Handle<Text> txtName, txtGrade, txtDesc;
  Handle<Image> imgIcon, imgGrade;
  bool canClick = true;
  RowPtr<MazeTreasureData> mazeTreasureData;
};

class MazeGetTreasureDialog : public SingleUiBehaviour<MazeGetTreasureDialog> {
 public:
  static void Show() { ShowChoice<MazeGetTreasureDialog>(); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  void Offer(int minGrade);
  void BtnRefresh();

  std::vector<Handle<MazeTreasureItem>> mazeTreasureItems;
  Handle<SceneObject> goEmpty;
  VideoRequest video;
};

class MazeBagDialog : public UIBehaviour {
 public:
  // Shows a tip instead while the player has no treasure.
  static void Show();
  void Bind(Binder& bind) override { bind.Field("simpleScroller", simpleScroller); }

 private:
  void OnUIShow(const UIArgs& args) override;

  Handle<SimpleScroller> simpleScroller;
};

class MazeHeroDialog : public UIBehaviour {
 public:
  static void Show() { ShowDialog<MazeHeroDialog>(); }
  void Bind(Binder& bind) override { bind.Field("simpleScroller", simpleScroller); }

 private:
  void OnUIShow(const UIArgs& args) override;

  Handle<SimpleScroller> simpleScroller;
};

class MazeRuleDialog : public UIBehaviour {
 public:
  static void Show() { ShowDialog<MazeRuleDialog>(); }
};

}  // namespace UI

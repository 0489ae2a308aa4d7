// What a draw gave, and what one can give. The heroes on the cards are the player's already.
#pragma once

#include "client/fwd.h"
#include "screens/main/common/screen.h"

namespace VorqUI {
class SimpleScroller;
}

namespace UI {

class PrizeRewardItem;

// Deals the heroes as face-down cards, and lets the player leave once all are turned.
class PrizePageBoard : public SingleUiBehaviour<PrizePageBoard>, public TakesArgs<HeroList> {
 public:
  // From one hero to ten.
  static void Show(HeroList heroInfos);
  // The first hero always ends up last.
  static HeroList RandomList(const HeroList& list);

  void Bind(Binder& bind) override;
  void CheckAllCardFlipdone();

 private:
  void OnUIShowArgs(HeroList heroInfos) override;
  Routine CardMove();
  void Quick_Prize();
  Routine QuickPrize();

  Handle<SceneObject> posRow, posPath, exitBtn, hint;
  Handle<Button> quickPrizeBtn;
  float aloneScale = 1;
  std::vector<Handle<SceneObject>> posList;
  std::vector<Handle<PrizeRewardItem>> items;
};

class RewardHerosDialog : public UIBehaviour, public TakesArgs<HeroList> {
 public:
  static void Show(HeroList datas) { ShowDialog<RewardHerosDialog>(std::move(datas)); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(HeroList datas) override;

  Handle<SimpleScroller> scroller;
};

}  // namespace UI

// What a fight or an action has brought. However one of these is closed, its next step follows exactly once.
#pragma once

#include <functional>
#include <vector>

#include "screens/main/cells/reward_item.h"

namespace UI {

// The end of a won maze battle; the rewards are in the bag already.
class GameWinDialog : public UIBehaviour, public TakesArgs<std::vector<ItemAmount>> {
 public:
  static void Show(std::vector<ItemAmount> rewards) { ShowDialog<GameWinDialog>(std::move(rewards)); }

  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(std::vector<ItemAmount> rewards) override;
  void OnUIClosed() override;

  std::vector<Handle<BagItem>> rewardItems;
};

// The end of a lost boss or maze battle.
class GameLoseDialog : public UIBehaviour {
 public:
  static void Show() { ShowDialog<GameLoseDialog>(); }

  void Bind(Binder& bind) override { bind.Action("BtnClick", &GameLoseDialog::Close); }

 private:
  void OnUIShow(const UIArgs& args) override;
  void OnUIClosed() override;
};

class GetRewardDialog : public UIBehaviour, public TakesArgs<std::vector<Reward>, Bound<>> {
 public:
  static void Show(std::vector<Reward> rewards, Bound<> onClose = {}) {
    ShowDialog<GetRewardDialog>(std::move(rewards), std::move(onClose));
  }

  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(std::vector<Reward> rewards, Bound<> onClose) override;
  void OnUIClosed() override;

  Handle<SimpleScroller> simpleScroller;
  Bound<> action;
};

class GetHeroRewardDialog : public UIBehaviour, public TakesArgs<HeroList> {
 public:
  static void Show(HeroList heroes) { ShowDialog<GetHeroRewardDialog>(std::move(heroes)); }

  void Bind(Binder& bind) override { bind.Field("simpleScroller", simpleScroller); }

 private:
  void OnUIShowArgs(HeroList heroes) override { simpleScroller->SetDatas(std::move(heroes)); }

  Handle<SimpleScroller> simpleScroller;
};

}  // namespace UI

// The cell of every list of rewards: it shows whichever of its three icons suits the reward.
#pragma once

#include <variant>

#include "client/bag/item_data.h"
#include "screens/main/cells/bag_item.h"
#include "screens/main/cells/equip_item.h"
#include "screens/main/cells/hero_item.h"

namespace UI {

using Reward = std::variant<HeroPtr, BagItemPtr, EquipPtr, ItemAmount>;

class RewardItem : public SimpleCellView<Reward> {
 public:
  void Bind(Binder& bind) override;
  void UpdateCell(const SimpleViewHolder&, const Reward& reward) override { SetData(reward); }

  void SetData(const Reward& reward);
  void SetHero(const HeroPtr& hero);
  void SetBag(const BagItemPtr& entry);
  void SetEquip(const EquipPtr& piece);

 private:
  void ShowOnly(const Component& icon);

  Handle<HeroItem> heroItem;
  Handle<BagItem> bagItem;
  Handle<EquipItem> equipItem;
};

}  // namespace UI

// A reward cell that shows an amount of coins, experience or diamonds, or a piece of equipment.
#pragma once

#include <variant>

#include "client/bag/item_data.h"
#include "screens/main/cells/equip_item.h"

namespace UI {

using HookReward = std::variant<ItemAmount, EquipPtr>;

class HookItem : public SimpleCellView<HookReward> {
 public:
  void Bind(Binder& bind) override;
  void UpdateCell(const SimpleViewHolder&, const HookReward& reward) override;

  void SetItemData(const ItemAmount& item);
  void SetEquipInfo(EquipPtr piece);

 private:
  Handle<SceneObject> goCoin, goExp, goDiamond, goNomal;
  Handle<Text> txtCount;
  Handle<EquipItem> goEquip;
};

}  // namespace UI

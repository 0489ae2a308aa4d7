/*
 * Shows one reward by one of three icons: the type that the variant holds picks a setter, which
 * makes its own icon the sole active one and then hands it the data.
 */
#include "screens/main/cells/reward_item.h"

#include "client/bag/bag_item_info.h"

namespace UI {

void RewardItem::Bind(Binder& bind) {
  bind.Field("heroItem", heroItem);
  bind.Field("bagItem", bagItem);
  bind.Field("equipItem", equipItem);
}

void RewardItem::SetData(const Reward& reward) {
  if (const auto* hero = std::get_if<HeroPtr>(&reward)) SetHero(*hero);
  if (const auto* entry = std::get_if<BagItemPtr>(&reward)) SetBag(*entry);
  if (const auto* piece = std::get_if<EquipPtr>(&reward)) SetEquip(*piece);
  // A bare amount has no icon of its own, so it is wrapped in a new bag entry and shown by the bag
  // icon.
  if (const auto* items = std::get_if<ItemAmount>(&reward)) SetBag(std::make_shared<BagItemInfo>(*items));
}

void RewardItem::SetHero(const HeroPtr& hero) {
  ShowOnly(*heroItem);
  heroItem->SetData(hero);
}

void RewardItem::SetBag(const BagItemPtr& entry) {
  ShowOnly(*bagItem);
  bagItem->SetData(entry);
}

void RewardItem::SetEquip(const EquipPtr& piece) {
  ShowOnly(*equipItem);
  equipItem->SetData(piece);
}

// Compares object addresses, so `icon` has to be one of the three members; with any other
// component all three would go dark.
void RewardItem::ShowOnly(const Component& icon) {
  for (SceneObject* object : {&heroItem->Object(), &bagItem->Object(), &equipItem->Object()}) {
    object->SetActive(object == &icon.Object());
  }
}

const ComponentType<RewardItem> kRewardItem("RewardItem");

}  // namespace UI

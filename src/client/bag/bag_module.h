// Everything the player owns and doesn't wear. Stacks are saved here, pieces by the equipment module.
#pragma once

#include <limits>
#include <vector>

#include "client/bag/bag_item_info.h"
#include "client/base_module.h"

namespace GameClient {

class BagModule : public RecordlessModule {
 public:
  static constexpr int SoulStoneHeroAmount = 60;  // stones for one hero
  static constexpr size_t MaxBagCount = std::numeric_limits<int>::max();
  static constexpr char BG_ITEM_KEY[] = "BG_ITEM_KEY";

  void InitJsonLiteDB(const JsonLiteDB& db) override;
  void Ready() override;

  bool IsBagFull() const { return Bags.size() >= MaxBagCount; }

  // For the equipment module, as pieces come and go.
  void AddEquipToBag(EquipPtr piece);
  bool RemoveEquipFromBag(const EquipInfo& piece);
  EquipList GetEquipsInBag() const;

  // Coins, experience and diamonds are credited at once, with their tip.
  void AddItemToBag(const RowPtr<ItemData>& itemData, int amount);
  void AddItemToBag(const ItemAmount& itemAmount);
  void AddItemToBag(const std::vector<ItemAmount>& itemAmounts);
  // False, and nothing is taken, when the bag holds fewer.
  bool RemoveItemFromBag(const ItemData& itemData, int amount);

  // Null when the bag has none.
  BagItemPtr FindItemByID(int itemID) const;
  std::vector<BagItemPtr> FindItemsByType(BagItemType type) const;

  // A currency as an item, for a reward list.
  ItemAmount GetCoinItem(int coin) const { return FirstOfType(ItemType::RewardCoin, coin); }
  ItemAmount GetDiamondItem(int diamond) const { return FirstOfType(ItemType::RewardDiamond, diamond); }
  ItemAmount GetExpItem(int exp) const { return FirstOfType(ItemType::RewardExp, exp); }

  Rows<ItemData> ItemDatas;
  std::vector<BagItemPtr> Bags;  // in the order they came

 private:
  ItemAmount FirstOfType(ItemType type, int amount) const;
  void SaveStack(BagItemPtr stack);
};

}  // namespace GameClient

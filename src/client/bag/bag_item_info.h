// One entry of the bag: an unworn piece, or a stack of items. Held as a BagItemPtr.
#pragma once

#include <functional>

#include "client/bag/item_data.h"

namespace GameClient {

enum class BagItemType { Equip, Item };

// What using an item gave, apart from currency.
struct ItemReward {
  EquipList Pieces;  // one from each equipment box
  HeroList Heroes;   // from soul stones
};

class BagItemInfo {
 public:
  using UseCallback = std::function<void(bool success, const ItemReward& reward)>;

  explicit BagItemInfo(EquipPtr piece);
  explicit BagItemInfo(const ItemAmount& items);

  // The piece's grade; 0 for items.
  int Grade() const;
  // How many uses the stack holds: whole draws for soul stones, else Amount.
  int SoulStoneAmount() const;
  int SellCoin() const;

  // Uses `amount` items, or makes `amount` draws with soul stones. A refusal takes nothing.
  void Use(int amount, const UseCallback& onDone = {});

  JObject ToJson() const;

  GameClient::BagItemType BagItemType;
  int Amount = 1;
  EquipPtr Piece;                         // null for items
  RowPtr<GameClient::ItemData> ItemData;  // null for a piece

 private:
  bool Take(int uses);
};

}  // namespace GameClient

// Items: a row of their table, and an item with an amount, which is how every reward is carried.
#pragma once

#include <optional>
#include <string>

#include "client/player/currency_type.h"
#include "client/rows.h"

namespace GameClient {

enum class ItemType {
  DiamondBox,
  SoulStone,
  CoinBox,
  ExpBox,
  RandEquipBox,
  FixedEquipBox,
  RewardCoin = 1001,
  RewardExp,
  RewardDiamond,
};

struct ItemData {
  explicit ItemData(const TableReader& row);

  // True for plain coins, experience and diamonds, which are credited at once and never lie in the bag.
  bool IsCurrency() const;
  // `Data` as a number, when it is one.
  std::optional<int> DataNumber() const;

  int ID;
  GameClient::ItemType ItemType;
  std::string Name;
  std::string ShortTip;
  std::string Desc;
  std::string IconName;
  std::string Data;  // the amount in a box, the level of its equipment, or the kind of soul stone
};

struct ItemAmount {
  ItemAmount(RowPtr<ItemData> data, int amount) : Data(std::move(data)), Amount(amount) {}
  // Throws when there is no such item.
  ItemAmount(int itemID, int amount);

  RowPtr<ItemData> Data;
  int Amount;
};

struct ShopItemAmount : ItemAmount {
  ShopItemAmount(RowPtr<ItemData> data, int amount, ShopCurrencyType currencyType, int price)
      : ItemAmount(std::move(data), amount), CurrencyType(currencyType), Price(price) {}
  ShopItemAmount(int itemID, int amount, ShopCurrencyType currencyType, int price)
      : ItemAmount(itemID, amount), CurrencyType(currencyType), Price(price) {}

  ShopCurrencyType CurrencyType;
  int Price;
};

}  // namespace GameClient

/*
 * Reads items from table rows and pairs them with amounts. Finding an item by ID goes through the
 * client's bag module, so that module's table has to be loaded first.
 */
#include "client/bag/item_data.h"

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "framework/json/json.h"
#include "framework/util/format.h"

namespace GameClient {

ItemData::ItemData(const TableReader& row)
    : ID(row["ID"].AsInt()),
      ItemType(row["ItemType"].AsEnum<GameClient::ItemType>()),
      Name(row["Name"].AsString()),
      ShortTip(row["ShortTip"].OptString()),
      Desc(row["Desc"].AsString()),
      IconName(row["IconName"].AsString()),
      Data(row["Data"].OptString()) {}

bool ItemData::IsCurrency() const {
  using enum GameClient::ItemType;
  return ItemType == RewardCoin || ItemType == RewardExp || ItemType == RewardDiamond;
}

std::optional<int> ItemData::DataNumber() const { return TryParse<int>(Data); }

ItemAmount::ItemAmount(int itemID, int amount) : ItemAmount(Client::Ins()->Bag->ItemDatas.Find(itemID), amount) {
  // The lookup result has already passed through the other constructor, so an unknown ID shows up
  // here as null Data.
  if (!Data) throw std::out_of_range(fmt::format("ItemAmount Null. {} can't find.", itemID));
}

}  // namespace GameClient

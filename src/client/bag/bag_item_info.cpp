/*
 * Works out what a bag entry is worth and spends it. Use makes every check first, then Take
 * removes the items, and finally Open credits currency or returns the pieces or heroes gained.
 * Currency items follow the same path, but Take counts them down in the entry itself instead of
 * asking the bag.
 */
#include "client/bag/bag_item_info.h"

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/client_ports.h"
#include "client/equipment/equip_module.h"
#include "client/player/player_module.h"
#include "client/util/saturate.h"
#include "framework/json/json.h"

namespace GameClient {
namespace {

int CostPerUse(const ItemData& item) {
  return item.ItemType == ItemType::SoulStone ? BagModule::SoulStoneHeroAmount : 1;
}

bool GivesSomething(const ItemData& item) {
  if (item.IsCurrency()) return true;
  // Data that isn't a number counts as 0, which a coin, diamond or experience box refuses.
  const int data = item.DataNumber().value_or(0);
  switch (item.ItemType) {
    case ItemType::CoinBox:
    case ItemType::DiamondBox:
    case ItemType::ExpBox:
      return data > 0;
    case ItemType::RandEquipBox:
    case ItemType::FixedEquipBox:
      return Client::Ins()->Equip->EquipAttrs.Contains(data);
    case ItemType::SoulStone:
      return data == static_cast<int>(SoulStoneKind::Blue) || data == static_cast<int>(SoulStoneKind::Purple);
    // Refusing unlisted types here keeps them from being taken and then reaching Open, which would
    // give nothing for them.
    default:
      return false;
  }
}

// Grades run from kLowestGrade up to maxGrade, so passing kLowestGrade leaves just one grade.
EquipList OpenEquipBoxes(int count, int level, int maxGrade) {
  EquipModule& equip = *Client::Ins()->Equip;
  EquipList pieces = equip.DropEquips(level, count, count, EquipModule::kLowestGrade, maxGrade);
  equip.SaveEquips(pieces);
  return pieces;
}

ItemReward Open(const ItemData& item, int uses) {
  PlayerModule& player = *Client::Ins()->Player;
  // A currency item counts as 1 and a box as its data: 3 uses of a coin box with data 500 credit
  // 1500 coins. The saturated product stops a large total from overflowing.
  const int data = item.IsCurrency() ? 1 : *item.DataNumber();
  ItemReward reward;
  switch (item.ItemType) {
    case ItemType::RewardCoin:
    case ItemType::CoinBox:
      player.AddCoin(SaturatedProduct(uses, data), true);
      break;
    case ItemType::RewardDiamond:
    case ItemType::DiamondBox:
      player.AddDiamond(SaturatedProduct(uses, data), true);
      break;
    case ItemType::RewardExp:
    case ItemType::ExpBox:
      player.AddExp(SaturatedProduct(uses, data), true);
      break;
    case ItemType::RandEquipBox:
      reward.Pieces = OpenEquipBoxes(uses, data, EquipModule::kHighestGrade);
      break;
    case ItemType::FixedEquipBox:
      reward.Pieces = OpenEquipBoxes(uses, data, EquipModule::kLowestGrade);
      break;
    case ItemType::SoulStone:
      reward.Heroes = SoulStoneDraws::Get().Draw(static_cast<SoulStoneKind>(data), uses);
      break;
  }
  return reward;
}

}  // namespace

BagItemInfo::BagItemInfo(EquipPtr piece) : BagItemType(BagItemType::Equip), Piece(std::move(piece)) {}

BagItemInfo::BagItemInfo(const ItemAmount& items)
    : BagItemType(BagItemType::Item), Amount(items.Amount), ItemData(items.Data) {}

int BagItemInfo::Grade() const { return Piece ? Piece->GradeLevel : 0; }

// Whole draws only: at 60 stones each, 150 stones give 2, and the other 30 stay in the stack.
int BagItemInfo::SoulStoneAmount() const { return ItemData ? Amount / CostPerUse(*ItemData) : Amount; }

int BagItemInfo::SellCoin() const { return Piece ? Piece->Score() / 2 : 0; }

void BagItemInfo::Use(int amount, const UseCallback& onDone) {
  // Using up the stack may destroy this entry.
  const RowPtr<GameClient::ItemData> item = ItemData;
  // Take comes last because it alone changes anything, so a failed check leaves the stack whole.
  // The limit on amount also keeps the multiplication in Take within the stack's Amount.
  const bool success = item && amount > 0 && amount <= SoulStoneAmount() && GivesSomething(*item) && Take(amount);
  // From here on only locals and arguments are used, never members.
  const ItemReward reward = success ? Open(*item, amount) : ItemReward();
  if (onDone) onDone(success, reward);
}

bool BagItemInfo::Take(int uses) {
  if (!ItemData->IsCurrency()) return Client::Ins()->Bag->RemoveItemFromBag(*ItemData, uses * CostPerUse(*ItemData));
  Amount -= uses;  // currencies never lie in the bag
  return true;
}

JObject BagItemInfo::ToJson() const {
  if (!ItemData) return {};
  return {{"Type", BagItemType}, {"ItemID", ItemData->ID}, {"ItemAmount", Amount}};
}

}  // namespace GameClient

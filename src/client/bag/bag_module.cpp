/*
 * Holds stacks and pieces together in Bags and keeps a saved record for each stack, under a key
 * made from the item's ID. The item table has to be loaded before Ready, which looks for one
 * record per row. Adding to or removing from a stack ends in SaveStack, which writes the record
 * or, once the amount is 0, deletes it along with the entry.
 */
#include "client/bag/bag_module.h"

#include <algorithm>

#include "client/util/saturate.h"
#include "framework/json/json.h"
#include "framework/save_store/saved.h"

namespace GameClient {
namespace {

std::string KeyOf(const ItemData& item) { return BagModule::BG_ITEM_KEY + std::to_string(item.ID); }

}  // namespace

void BagModule::InitJsonLiteDB(const JsonLiteDB& db) { ItemDatas.Load(db, "ItemData", &ItemData::ID); }

void BagModule::Ready() {
  for (const RowPtr<ItemData>& item : ItemDatas) {
    ReadSavedRecord(KeyOf(*item), [&](const JObject& record) {
      const int amount = record["ItemAmount"].AsInt();
      // Thrown before the push, so a record that contradicts its row adds no entry.
      if (record["ItemID"].AsInt() != item->ID || amount <= 0) throw std::runtime_error("not a stack of this item");
      Bags.push_back(std::make_shared<BagItemInfo>(ItemAmount(item, amount)));
    });
  }
}

void BagModule::AddEquipToBag(EquipPtr piece) { Bags.push_back(std::make_shared<BagItemInfo>(std::move(piece))); }

bool BagModule::RemoveEquipFromBag(const EquipInfo& piece) {
  // Compares addresses, so an equal but separate piece stays. Entries for items have a null Piece
  // and can't match.
  return std::erase_if(Bags, [&piece](const BagItemPtr& entry) { return entry->Piece.get() == &piece; }) > 0;
}

EquipList BagModule::GetEquipsInBag() const {
  EquipList pieces;
  for (const BagItemPtr& entry : Bags) {
    if (entry->Piece) pieces.push_back(entry->Piece);
  }
  return pieces;
}

void BagModule::AddItemToBag(const RowPtr<ItemData>& itemData, int amount) {
  if (amount <= 0) return;
  // The entry is a temporary that never joins Bags; using its whole amount credits the player.
  if (itemData->IsCurrency()) return BagItemInfo(ItemAmount(itemData, amount)).Use(amount);

  BagItemPtr stack = FindItemByID(itemData->ID);
  // Starts at 0 so that new and existing stacks share the addition below, which stops at the limit
  // instead of wrapping round.
  if (!stack) stack = Bags.emplace_back(std::make_shared<BagItemInfo>(ItemAmount(itemData, 0)));
  stack->Amount = SaturatedSum(stack->Amount, amount);
  SaveStack(stack);
}

void BagModule::AddItemToBag(const ItemAmount& itemAmount) { AddItemToBag(itemAmount.Data, itemAmount.Amount); }

void BagModule::AddItemToBag(const std::vector<ItemAmount>& itemAmounts) {
  for (const ItemAmount& itemAmount : itemAmounts) AddItemToBag(itemAmount);
}

bool BagModule::RemoveItemFromBag(const ItemData& itemData, int amount) {
  const BagItemPtr stack = FindItemByID(itemData.ID);
  // A negative amount is refused because subtracting it would add items.
  if (!stack || amount < 0 || stack->Amount < amount) return false;
  stack->Amount -= amount;
  SaveStack(stack);
  return true;
}

// Takes its own copy of the pointer: erasing shifts the elements of Bags, and a reference to one
// of them could change during the comparison.
void BagModule::SaveStack(BagItemPtr stack) {
  const std::string key = KeyOf(*stack->ItemData);
  if (stack->Amount > 0) return WriteSaved(key, stack->ToJson());
  PlayerPrefsAES::DeleteKey(key);
  std::erase(Bags, stack);
}

BagItemPtr BagModule::FindItemByID(int itemID) const {
  const auto found = std::ranges::find_if(
      Bags, [=](const BagItemPtr& entry) { return entry->ItemData && entry->ItemData->ID == itemID; });
  return found == Bags.end() ? nullptr : *found;
}

std::vector<BagItemPtr> BagModule::FindItemsByType(BagItemType type) const {
  std::vector<BagItemPtr> entries = Bags;
  // Filters a copy, so callers can go through the result while Bags changes.
  std::erase_if(entries, [=](const BagItemPtr& entry) { return entry->BagItemType != type; });
  return entries;
}

ItemAmount BagModule::FirstOfType(ItemType type, int amount) const {
  for (const RowPtr<ItemData>& item : ItemDatas) {
    if (item->ItemType == type) return {item, amount};
  }
  throw std::out_of_range(fmt::format("table ItemData has no item of type {}", static_cast<int>(type)));
}

}  // namespace GameClient

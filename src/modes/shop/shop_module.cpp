#include "modes/shop/shop_module.h"

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/equipment/equip_info.h"
#include "client/equipment/equip_module.h"
#include "client/player/player_module.h"
#include "client/util/s_utility.h"
#include "client/util/utility.h"
#include "framework/json/json.h"

namespace GameClient {

ShopData::ShopData(const TableReader& row)
    : ID(row["ID"].AsInt()),
      ItemID(row["ItemID"].AsInt()),
      ShopItemType(static_cast<GameClient::ShopItemType>(row["ShopItemType"].AsInt())),
      CurrencyType(static_cast<ShopCurrencyType>(row["CurrencyType"].AsInt())),
      Currency(row["Currency"].AsInt()) {}

ItemAmount ShopData::Goods() const {
  const RowPtr<ItemData>& item = Client::Ins()->Bag->ItemDatas[ItemID];
  return {item, item->ItemType == ItemType::SoulStone ? BagModule::SoulStoneHeroAmount : 1};
}

int ShopInfo::Price() const { return EquipInfo ? ShopModule::BuyShopEquipCost(*EquipInfo) : ShopData->Currency; }

bool ShopInfo::Pay() const {
  PlayerModule& player = *Client::Ins()->Player;
  if (ShopData->CurrencyType == ShopCurrencyType::Coin) return player.UseCoin(Price());
  return ShopData->CurrencyType == ShopCurrencyType::Diamond && player.UseDiamond(Price());
}

bool ShopInfo::Buy() {
  if (std::exchange(SellOut, true)) return false;
  if (EquipInfo) {
    Client::Ins()->Equip->SaveEquip(EquipInfo);
  } else {
    Client::Ins()->Bag->AddItemToBag(ShopData->Goods());
  }
  Save();
  ShopModule::OffersChanged.Trigger();
  return true;
}

void ShopInfo::Refresh() {
  SellOut = false;
  if (ShopData->ShopItemType == ShopItemType::RandomEquip) EquipInfo = Client::Ins()->Equip->DropShopEquip();
  Save();
}

std::string ShopInfo::Key() const { return fmt::format("ShopInfo_{}", ShopData->ID); }

bool ShopInfo::Load() {
  const bool isWhole = ReadSavedRecord(Key(), [this](const JObject& json) {
    if (json["ID"].AsInt() != ShopData->ID) throw std::runtime_error("it is another slot's record");
    SellOut = json["SellOut"].AsBool();
    if (ShopData->ShopItemType != ShopItemType::RandomEquip) return;
    EquipInfo = std::make_shared<GameClient::EquipInfo>(json["Equip"].AsObject());
  });
  // A piece counter that had to be rebuilt would hand this offer's ID out a second time.
  return isWhole && (!EquipInfo || EquipInfo->ID <= Client::Ins()->Equip->EquipID());
}

void ShopInfo::Save() const {
  JObject json{{"ID", ShopData->ID}, {"SellOut", SellOut}};
  if (EquipInfo) json.Set("Equip", EquipInfo->ToJson());
  WriteSaved(Key(), json);
}

void ShopModule::InitJsonLiteDB(const JsonLiteDB& db) { ShopDatas.Load(db, "Shop", &ShopData::ID); }

void ShopModule::Ready() {
  bool anyRestored = false;
  for (const RowPtr<ShopData>& row : ShopDatas) {
    ShopInfo& slot = *ShopInfos.emplace_back(std::make_unique<ShopInfo>(row));
    if (slot.Load()) {
      anyRestored = true;
    } else {
      slot.Refresh();
    }
  }
  if (anyRestored) CheckRefresh();
  PlayerModule::EventOnTomorrow.Register(this, &ShopModule::CheckRefresh);
  // A day that a wrong clock left ahead is mended as soon as the clock is right again, as the day's own mark is, so
  // that the next midnight is a new day here too.
  Utility::Ins()->AddUpdateTimer(kClockCheckSeconds, *this, [this] { MendWrongClock(); });
}

void ShopModule::MendWrongClock() {
  const int64_t today = SUtility::Stamp_Today_00_00_00();
  if (SUtility::Stamp_IsFromWrongClock(LastRefreshShopTimeStamp, today)) LastRefreshShopTimeStamp = today;
}

void ShopModule::CheckRefresh() {
  const int64_t today = SUtility::Stamp_Today_00_00_00();
  LastRefreshShopTimeStamp = SUtility::Stamp_Mended(LastRefreshShopTimeStamp, today);
  if (LastRefreshShopTimeStamp >= today) return;
  TodayRefreshTimes = 0;
  RefreshShop();
}

void ShopModule::RefreshShop() {
  LastRefreshShopTimeStamp = SUtility::Stamp_Today_00_00_00();
  for (const auto& slot : ShopInfos) slot->Refresh();
  OffersChanged.Trigger();
}

int ShopModule::RefreshCost() const {
  constexpr int kStep = 100;
  constexpr int kMostCounted = 1'000'000;  // Keeps a damaged count from overflowing the price.
  return std::clamp<int>(TodayRefreshTimes, 0, kMostCounted) / 2 * kStep + kStep;
}

int ShopModule::BuyShopEquipCost(const EquipInfo& equipInfo) {
  constexpr std::array kByGrade{100, 100, 100, 250, 600, 1500};
  const auto grade = static_cast<size_t>(equipInfo.GradeLevel);
  return kByGrade[grade < kByGrade.size() ? grade : 0];
}

}  // namespace GameClient

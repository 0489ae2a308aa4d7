// The daily shop: a fixed set of slots, each of which can be bought once between two refreshes.
#pragma once

#include <memory>
#include <vector>

#include "client/bag/item_data.h"
#include "client/base_module.h"
#include "client/events/client_event.h"
#include "client/rows.h"
#include "framework/save_store/saved.h"

namespace GameClient {

enum class ShopItemType { FixedItem, RandomEquip };

struct ShopData {
  explicit ShopData(const TableReader& row);

  // What buying a fixed item delivers: a hero's worth of soul stones, or one of anything else.
  ItemAmount Goods() const;

  int ID;
  int ItemID;
  GameClient::ShopItemType ShopItemType;
  ShopCurrencyType CurrencyType;
  int Currency;  // The price of a fixed item.
};

class ShopInfo : public Tracked {
 public:
  explicit ShopInfo(RowPtr<GameClient::ShopData> shopData) : ShopData(std::move(shopData)) {}

  int Price() const;
  // Takes the price; false, with the player's tip, when that fails. A slot priced in videos cannot be paid for.
  bool Pay() const;
  // Delivers the goods, unless they are sold out.
  bool Buy();
  void Refresh();
  // False when nothing usable was saved.
  bool Load();

  const RowPtr<GameClient::ShopData> ShopData;
  bool SellOut = false;
  EquipPtr EquipInfo;  // On offer and not yet the player's; null in a slot of a fixed item.

 private:
  std::string Key() const;
  void Save() const;
};

class ShopModule : public RecordlessModule {
 public:
  // A slot was bought, or all were refreshed.
  static inline const ClientEvent<> OffersChanged;

  void InitJsonLiteDB(const JsonLiteDB& db) override;
  void Ready() override;

  // The free refresh of a new day.
  void CheckRefresh();
  void RefreshShop();
  int RefreshCost() const;
  static int BuyShopEquipCost(const EquipInfo& equipInfo);

  Rows<ShopData> ShopDatas;
  std::vector<std::unique_ptr<ShopInfo>> ShopInfos;
  Saved<int64_t> LastRefreshShopTimeStamp{"LastRefreshShopTimeStamp"};
  Saved<int> TodayRefreshTimes{"TodayRefreshTimes"};  // Those paid for.

 private:
  // Checked once a second, as often as the day's own mark.
  static constexpr float kClockCheckSeconds = 1;
  void MendWrongClock();
};

}  // namespace GameClient

// Diamonds for money. The game centre lists the products and reports what was paid; the host takes the payment.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base_module.h"
#include "engine/core/handle.h"
#include "framework/game_centre/vorq_game_pay_order.h"

namespace GameClient {

enum class IAPProductType { Consumable, NonConsumable, Subscription };
enum class IAPItemType { Diamond = 1000, RemoveADS = 1001 };

// Entries of [IAPItemType, count]; nothing after a failure.
// The goods of a paid order, or nothing when it failed. Bound to its owner; goods that must arrive whatever became of
// the shop name the module or the client.
using GoodsCallback = Bound<const std::optional<JArray>&>;

struct IAPProduct {
  IAPProduct() = default;
  explicit IAPProduct(const VorqGamePayOrder& order);

  // Buys one. Nothing is credited here: that is for whoever receives the goods. With `isOnline` the goods are left
  // with the game centre, and the list is empty.
  void Consumable(GoodsCallback callback, bool isOnline) const;

  // The host's own price text if it has sent one, else yuan in simplified Chinese and dollars otherwise.
  std::string LocalPrice() const;

  int ID = 0;
  std::string Name;
  std::string Desc;
  std::string ImgName;
  IAPProductType Type = IAPProductType::Consumable;
  JArray Goods;
  float CNPrice = 0;
  float USPrice = 0;
  int OrderIndex = 0;
  std::string StoreID;
  std::optional<VorqGamePayOrder> PayOrder;
  JObject OtherInfo;
};

using ProductPtr = std::shared_ptr<const IAPProduct>;

class IAPModule : public BaseModule {
 public:
  // The count of a [kind, count] pair: 0 unless it is a positive whole number that fits.
  static int AmountOf(const JToken& pair);
  // The diamonds among some goods. The sum saturates.
  static int DiamondsIn(const JArray& goods);

  void Init(const JsonLiteDB& db, std::function<void()> done) override;
  // Credits what was paid for in earlier runs, and loads the catalogue.
  void Ready() override;

  // A catalogue that cannot be loaded leaves Products empty.
  void UpdateProducts(Bound<> cb = {});
  // By OrderIndex.
  std::vector<ProductPtr> GetProductList() const;

  void QueryResults(GoodsCallback callback);
  void UpdateResults(const std::optional<JArray>& result);

  std::map<int, ProductPtr> Products;

 private:
  void CreditPaidOrders();
};

}  // namespace GameClient

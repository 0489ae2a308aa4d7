/*
 * Sells the game centre's products through the host and credits the diamonds that were paid for.
 * Init listens for the host's prices and results; Ready then credits what is outstanding, loads
 * the catalogue and tells the host which products it holds. A purchase runs from
 * IAPProduct::Consumable through the order's StartPay to the native module, and its goods come
 * back through QueryResults. Buying hands the goods to the caller's callback, whereas
 * CreditPaidOrders gives them to the player itself.
 */
#include "platform/purchases/iap_module.h"

#include <algorithm>
#include <limits>

#include "client/client.h"
#include "client/player/player_module.h"
#include "engine/core/log.h"
#include "framework/localisation/localization.h"
#include "framework/resources/u_resources.h"
#include "framework/util/format.h"
#include "platform/native/native_module.h"

namespace GameClient {
namespace {

// MergePrices writes under this key and LocalPrice reads from it, by StoreID.
constexpr std::string_view kPricesKey = "IAPPrice";
// The host names a price text for each product of its store, which sells what the shop does; "US$ 99.99" and the
// longest currencies' forms are well within the length.
constexpr int kMaxPrices = 100;
constexpr size_t kMaxPriceText = 40;

// The prices are kept for the whole run, and each event adds to them, so a new set that goes past either bound is
// refused whole.
void MergePrices(const HostAnswer& prices) {
  if (!prices) return;
  ClientConfig& config = Client::Ins()->Config;
  // Merges into a copy, so that a refused set leaves the stored prices as they were.
  const JObject merged = config[kPricesKey].OptObject().Copy().Merge(*prices);
  const auto isLong = [](const JToken& price) { return price.OptString().size() > kMaxPriceText; };
  // The bound is on the merged set: with 95 prices stored, 10 new products would make 105 and are
  // refused, but if 5 of the 10 are already stored the result is 100 and passes.
  if (merged.Count() > kMaxPrices || std::ranges::any_of(merged, isLong)) {
    return Log::Error("IAP.Update: refused the prices, since they would be more than {} or one longer than {} bytes",
                      kMaxPrices, kMaxPriceText);
  }
  config.UpdateNativeConfig(JObject{{kPricesKey, merged}});
}

// Asks for the paid goods, then reloads the catalogue, and calls back once both are through. A
// failed query answers at once and skips the reload. Both steps belong to the module, so closing
// the shop does not break the chain.
void CollectGoods(const GoodsCallback& callback) {
  IAPModule& iap = *Client::Ins()->IAP;
  iap.QueryResults({iap, [callback](const std::optional<JArray>& goods) {
                      if (!goods) return callback(std::nullopt);
                      Client::Ins()->IAP->UpdateProducts({*Client::Ins()->IAP, [callback, goods] { callback(goods); }});
                    }});
}

}  // namespace

// OtherInfo reads Type and Desc, so it has to stay declared after them: members are initialised in
// the order of their declaration.
IAPProduct::IAPProduct(const VorqGamePayOrder& order)
    : ID(order.ID),
      Name(order.Info["name"].GetString().value_or("")),
      Desc(order.Info["desc"].GetString().value_or("")),
      ImgName(order.Info["img"].GetString().value_or("")),
      Type(static_cast<IAPProductType>(order.Info["type"].OptInteger(static_cast<int>(IAPProductType::Consumable)))),
      Goods(order.Payload),
      CNPrice(order.CnPrice),
      USPrice(order.UsPrice),
      OrderIndex(order.OrderIndex),
      StoreID(order.StoreID),
      PayOrder(order),
      OtherInfo{{"productType", Type}, {"desc", Desc}, {"payType", Client::Ins()->Config.TypeName}} {}

void IAPProduct::Consumable(GoodsCallback callback, bool isOnline) const {
  // A default-constructed product has no order to pay.
  if (!PayOrder) return callback(std::nullopt);
  NativeModule& native = *Client::Ins()->Native;
  const auto pay = [&native](const JObject& order, HostCallback done) { native.Order(order, std::move(done)); };
  // The order is copied, because a reload of the catalogue may drop this product while the payment
  // is still running.
  const auto onAnswer = [callback, isOnline, order = *PayOrder](const HostAnswer& answer) {
    if (!answer) return callback(std::nullopt);
    // An offline order brings its own goods, so the game centre isn't asked; this comes before
    // `isOnline` and holds for both values of it.
    if (order.isOffine) return callback(order.Payload);
    if (isOnline) return callback(JArray());
    CollectGoods(callback);
  };
  PayOrder->StartPay(1, OtherInfo, Bound<const JObject&, HostCallback>(native, pay), {native, onAnswer});
}

std::string IAPProduct::LocalPrice() const {
  const bool inYuan = Localization::Language() == LanguageEnum::zh;
  const std::string listed = inYuan ? "￥" + ToText(CNPrice) : "$" + ToText(USPrice);
  return Client::Ins()->Config[kPricesKey].OptObject()[StoreID].GetString().value_or(listed);
}

int IAPModule::AmountOf(const JToken& pair) {
  if (pair.OptArray().Count() < 2) return 0;
  const int amount = pair[1].OptInteger(0);
  return amount > 0 ? amount : 0;
}

// For [[1000, 60], [1001, 1], [1000, 5]] the result is 65, since kind 1001 is no diamond. The sum
// is 64 bits wide, so it can pass the range of int before it is cut back at the end.
int IAPModule::DiamondsIn(const JArray& goods) {
  int64_t sum = 0;
  for (const JToken& item : goods) {
    // Comes first, so that item[0] is read only from an entry with at least two elements.
    const int amount = AmountOf(item);
    if (amount > 0 && item[0].OptInteger(-1) == static_cast<int>(IAPItemType::Diamond)) sum += amount;
  }
  return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

void IAPModule::Init(const JsonLiteDB&, std::function<void()> done) {
  NativeModule& native = *Client::Ins()->Native;
  native.RegisterEvent("IAP.Update", *this, {*this, MergePrices});
  // The event's content is ignored: it is just the signal to ask the game centre what was paid.
  native.RegisterEvent("IAP.Result", *this, {*this, [this](const HostAnswer&) { CreditPaidOrders(); }});
  done();
}

void IAPModule::Ready() {
  CreditPaidOrders();
  UpdateProducts({*this, [this] {
                    JObject kinds;
                    // Runs after the new list has replaced Products, so the host gets the kinds of
                    // the current catalogue.
                    for (const auto& [id, product] : Products) kinds.Set(product->StoreID, product->Type);
                    Client::Ins()->Native->UpdatePrice(kinds);
                  }});
}

void IAPModule::UpdateProducts(Bound<> cb) {
  const auto onList = [this, cb](const std::vector<VorqGamePayOrder>& orders) {
    // Gives up just the map's share of each product; a screen that still holds a ProductPtr can go
    // on using it.
    Products.clear();
    // Of two orders with the same ID the first is kept.
    for (const VorqGamePayOrder& order : orders) Products.try_emplace(order.ID, std::make_shared<IAPProduct>(order));
    cb();
  };
  const Asset<TextAsset> offline = UResources::Load<TextAsset>("OfflineIAP");
  VorqGamePayOrder::GetOrderList({*this, onList}, offline ? offline->Text : "");
}

std::vector<ProductPtr> IAPModule::GetProductList() const {
  std::vector<ProductPtr> list;
  for (const auto& [id, product] : Products) list.push_back(product);
  // The map is walked by ID and the sort is stable, so equal indexes stay in ID order: IDs 1, 2, 3
  // with indexes 5, 1, 5 come out as 2, 1, 3.
  std::ranges::stable_sort(list, {}, &IAPProduct::OrderIndex);
  return list;
}

void IAPModule::QueryResults(GoodsCallback callback) { VorqGamePayOrder::GetPayResult({*this, std::move(callback)}); }

void IAPModule::UpdateResults(const std::optional<JArray>& result) {
  // A failed query and goods without diamonds both give 0, and the player module is then left
  // alone.
  if (const int diamonds = result ? DiamondsIn(*result) : 0) Client::Ins()->Player->AddDiamond(diamonds, true);
}

void IAPModule::CreditPaidOrders() { QueryResults({*this, &IAPModule::UpdateResults}); }

}  // namespace GameClient

#include "framework/game_centre/vorq_game_pay_order.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/log.h"
#include "framework/game_centre/vorq_game_center.h"
#include "framework/util/outside_text.h"

namespace VorqPlugin {
namespace {

// No real payment comes near these: the game buys one unit at a time, of a few goods.
constexpr int kMaxPayCount = 100;
constexpr int64_t kMaxGoodsPerPayment = 1000;
// A balance is a 32-bit number.
constexpr double kMaxGoodsAmount = std::numeric_limits<int>::max();
// One answer reports the payments made since the last: a few, even for a player who was away for long. Past either
// bound the answer is refused whole, with one log line, and the service is asked again at the next chance.
constexpr int kMaxPaymentsPerAnswer = 100;
constexpr int64_t kMaxGoodsPerAnswer = 1000;
// In dollars or yuan, and far above anything a store sells. A price past it, below a cent, or no finite number refuses
// its product.
constexpr float kMaxPrice = 100000;
constexpr float kSmallestPrice = 0.01f;

// Why the goods of a payment are not to be credited, or nothing when they are.
std::optional<std::string> Refusal(const JArray& payload, int count) {
  if (count > kMaxPayCount) return fmt::format("its count {} is above {}", count, kMaxPayCount);
  if (payload.Count() * int64_t{count} > kMaxGoodsPerPayment) {
    return fmt::format("{} goods {} times are more than {}", payload.Count(), count, kMaxGoodsPerPayment);
  }
  std::map<std::string, double> totals;  // by the goods' type
  for (const JToken& goods : payload) {
    const double amount = goods.OptArray().Count() >= 2 ? goods[1].OptDouble() : 0;
    if (amount <= 0) continue;
    double& total = totals[goods[0].ToString()];
    total += amount * count;
    if (total > kMaxGoodsAmount)
      return fmt::format("its goods of type {} would overflow a balance", goods[0].ToString());
  }
  return std::nullopt;
}

JObject Identity() {
  const VorqGameConfig& app = VorqGameCenter::RequireAppConfig();
  return {{"appId", app.AppID()}, {"pkgType", app.PkgType()}, {"udid", app.UDID()}, {"uid", VorqGameCenter::CurUid()}};
}

// The shop sells a handful of products; a catalogue past this is refused whole, as one that could not be read.
constexpr int kMaxCatalogueProducts = 100;

std::optional<std::string> PriceFault(std::string_view name, float price) {
  if (std::isfinite(price) && price >= kSmallestPrice && price <= kMaxPrice) return std::nullopt;
  return fmt::format("its {} {} is not a price from {} to {}", name, price, kSmallestPrice, kMaxPrice);
}

std::vector<VorqGamePayOrder> ReadCatalogue(const JArray& catalogue) {
  std::vector<VorqGamePayOrder> orders;
  if (catalogue.Count() > kMaxCatalogueProducts) {
    Log::Error("Order.GetList: refused the catalogue, since its {} products are more than {}", catalogue.Count(),
               kMaxCatalogueProducts);
    return orders;
  }
  for (const JToken& entry : catalogue) {
    VorqGamePayOrder order(entry.AsObject());
    std::optional<std::string> fault = PriceFault("usPrice", order.UsPrice);
    if (!fault) fault = PriceFault("cnPrice", order.CnPrice);
    if (fault) {
      Log::Error("Order.GetList: refused the product {}, since {}", order.ID, *fault);
    } else {
      orders.push_back(std::move(order));
    }
  }
  return orders;
}

// Counts out the goods of the payments of one answer, each refused payment logged. Nothing, with `refusal` set, when
// the answer is beyond reason as a whole.
std::optional<JArray> CountOut(const JArray& payments, std::string& refusal) {
  if (payments.Count() > kMaxPaymentsPerAnswer) {
    refusal = fmt::format("its {} payments are more than {}", payments.Count(), kMaxPaymentsPerAnswer);
    return std::nullopt;
  }
  JArray goods;
  for (const JToken& payment : payments) {
    // The service reports a payment only once, so a malformed one must not take the others with it. Nor may one
    // beyond reason: it is refused whole, and the others are credited.
    Log::Contain("Order.GetPayResult", [&] {
      const JArray payload = payment.AsObject()["payload"].AsArray();
      const int count = payment["count"].AsInteger();
      if (const std::optional<std::string> fault = Refusal(payload, count)) {
        return Log::Error("Order.GetPayResult: refused the payment {}, since {}", OutsideText(payment.ToString()),
                          *fault);
      }
      if (goods.Count() + int64_t{payload.Count()} * std::max(count, 0) > kMaxGoodsPerAnswer) {
        refusal = fmt::format("its goods are more than {}", kMaxGoodsPerAnswer);
      }
      for (int left = count; left > 0 && refusal.empty(); --left) goods.AddRange(payload);
    });
    if (!refusal.empty()) return std::nullopt;
  }
  return goods;
}

void AddPurchase(JObject& order, int count, const JObject& otherInfo) {
  order.Merge({{"count", count}, {"desc", otherInfo["desc"].OptString()}, {"type", otherInfo["productType"].OptInt()}});
}

}  // namespace

VorqGamePayOrder::VorqGamePayOrder(const JObject& data)
    : ID(data["id"].AsInteger()),
      Name(data["name"].AsString()),
      Payload(data["payload"].AsArray()),
      Info(data["info"].AsObject()),
      UsPrice(data["usPrice"].AsFloat()),
      CnPrice(data["cnPrice"].AsFloat()),
      OrderIndex(data["order"].AsInteger()),
      StoreID(data["googlePlayID"].OptString()) {}

void VorqGamePayOrder::GetOrderList(Bound<std::vector<VorqGamePayOrder>> cb, std::string_view offineIAP) {
  if (!offineIAP.empty()) {
    std::vector<VorqGamePayOrder> orders = ReadCatalogue(JArray::OptParse(offineIAP));
    for (VorqGamePayOrder& order : orders) order.isOffine = true;
    return cb(std::move(orders));
  }
  VorqGameCenter::RequestAPI("Order.GetList", Identity(), cb.WithOwner<const ApiReply&>([cb](const ApiReply& reply) {
    std::vector<VorqGamePayOrder> orders;
    Log::Contain("Order.GetList", [&] { orders = ReadCatalogue(reply.Payload.OptArray()); });
    cb(std::move(orders));
  }));
}

void VorqGamePayOrder::GetPayResult(Bound<const std::optional<JArray>&> cb) {
  VorqGameCenter::RequestAPI("Order.GetPayResult", Identity(),
                             cb.WithOwner<const ApiReply&>([cb](const ApiReply& reply) {
                               if (!reply.Payload.IsArray()) return cb(std::nullopt);
                               std::string refusal;
                               const std::optional<JArray> goods = CountOut(reply.Payload.AsArray(), refusal);
                               if (!goods) Log::Error("Order.GetPayResult: refused the answer, since {}", refusal);
                               cb(goods);
                             }));
}

void VorqGamePayOrder::StartPay(int count, const JObject& otherInfo, NativePayFunc nativePayFunc,
                                PayCallback cb) const {
  JObject order = ToJson();
  if (isOffine) {
    AddPurchase(order, count, otherInfo);
    return nativePayFunc(order, cb);
  }
  const JObject request =
      Identity().Merge({{"id", ID}, {"count", count}, {"payType", otherInfo["payType"].OptString()}});
  VorqGameCenter::RequestAPI(
      "Order.CreateOrder", request, cb.WithOwner<const ApiReply&>([=](const ApiReply& reply) mutable {
        const JObject created = reply.Payload.OptObject();
        if (!created["usPrice"].IsNumber() || !created["cnPrice"].IsNumber() || !created["orderId"].IsString()) {
          return cb(std::nullopt);
        }
        std::optional<std::string> fault = PriceFault("usPrice", created["usPrice"].AsFloat());
        if (!fault) fault = PriceFault("cnPrice", created["cnPrice"].AsFloat());
        if (fault) {
          Log::Error("Order.CreateOrder: refused the order of {}, since {}", order["id"].ToString(), *fault);
          return cb(std::nullopt);
        }
        order.Merge({{"usPrice", created["usPrice"].AsFloat()},
                     {"cnPrice", created["cnPrice"].AsFloat()},
                     {"orderId", created["orderId"]}});
        AddPurchase(order, count, otherInfo);
        order.Set("ext", created["ext"].OptObject());
        nativePayFunc(order, cb);
      }));
}

JObject VorqGamePayOrder::ToJson() const {
  return {{"id", ID},           {"name", Name},      {"storeID", StoreID}, {"uid", VorqGameCenter::CurUid()},
          {"usPrice", UsPrice}, {"cnPrice", CnPrice}};
}

}  // namespace VorqPlugin

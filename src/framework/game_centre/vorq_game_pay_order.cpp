#include "framework/game_centre/vorq_game_pay_order.h"

#include "engine/core/log.h"
#include "framework/game_centre/vorq_game_center.h"

namespace VorqPlugin {
namespace {

JObject Identity() {
  const VorqGameConfig& app = VorqGameCenter::RequireAppConfig();
  return {{"appId", app.AppID()}, {"pkgType", app.PkgType()}, {"udid", app.UDID()}, {"uid", VorqGameCenter::CurUid()}};
}

std::vector<VorqGamePayOrder> ReadCatalogue(const JArray& catalogue) {
  std::vector<VorqGamePayOrder> orders;
  for (const JToken& entry : catalogue) orders.emplace_back(entry.AsObject());
  return orders;
}

void AddPurchase(JObject& order, int count, const JObject& otherInfo) {
  order.Merge({{"count", count}, {"desc", otherInfo["desc"].OptString()}, {"type", otherInfo["productType"].OptInt()}});
}

}  // namespace

VorqGamePayOrder::VorqGamePayOrder(const JObject& data)
    : ID(data["id"].AsInt()),
      Name(data["name"].AsString()),
      Payload(data["payload"].AsArray()),
      Info(data["info"].AsObject()),
      UsPrice(data["usPrice"].AsFloat()),
      CnPrice(data["cnPrice"].AsFloat()),
      OrderIndex(data["order"].AsInt()),
      StoreID(data["googlePlayID"].OptString()) {}

void VorqGamePayOrder::GetOrderList(std::function<void(std::vector<VorqGamePayOrder>)> cb, std::string_view offineIAP) {
  if (!offineIAP.empty()) {
    std::vector<VorqGamePayOrder> orders = ReadCatalogue(JArray::OptParse(offineIAP));
    for (VorqGamePayOrder& order : orders) order.isOffine = true;
    return cb(std::move(orders));
  }
  VorqGameCenter::RequestAPI("Order.GetList", Identity(), [cb](const ApiReply& reply) {
    std::vector<VorqGamePayOrder> orders;
    Log::Contain("Order.GetList", [&] { orders = ReadCatalogue(reply.Payload.OptArray()); });
    cb(std::move(orders));
  });
}

void VorqGamePayOrder::GetPayResult(std::function<void(const std::optional<JArray>&)> cb) {
  VorqGameCenter::RequestAPI("Order.GetPayResult", Identity(), [cb](const ApiReply& reply) {
    if (!reply.Payload.IsArray()) return cb(std::nullopt);
    JArray goods;
    for (const JToken& payment : reply.Payload.AsArray()) {
      // The service reports a payment only once, so a malformed one must not take the others with it.
      Log::Contain("Order.GetPayResult", [&] {
        const JArray payload = payment.AsObject()["payload"].AsArray();
        for (int left = payment["count"].AsInt(); left > 0; --left) goods.AddRange(payload);
      });
    }
    cb(goods);
  });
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
  VorqGameCenter::RequestAPI("Order.CreateOrder", request, [=](const ApiReply& reply) mutable {
    const JObject created = reply.Payload.OptObject();
    if (!created["usPrice"].IsNumber() || !created["cnPrice"].IsNumber() || !created["orderId"].IsString()) {
      return cb(std::nullopt);
    }
    order.Merge({{"usPrice", created["usPrice"].AsFloat()},
                 {"cnPrice", created["cnPrice"].AsFloat()},
                 {"orderId", created["orderId"]}});
    AddPurchase(order, count, otherInfo);
    order.Set("ext", created["ext"].OptObject());
    nativePayFunc(order, cb);
  });
}

JObject VorqGamePayOrder::ToJson() const {
  return {{"id", ID},           {"name", Name},      {"storeID", StoreID}, {"uid", VorqGameCenter::CurUid()},
          {"usPrice", UsPrice}, {"cnPrice", CnPrice}};
}

}  // namespace VorqPlugin

// Something that can be bought, and the game centre's three calls around a purchase.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "framework/json/json.h"

namespace VorqPlugin {

class VorqGamePayOrder {
 public:
  // Gets the host's result, or nothing when no order could be created.
  using PayCallback = Bound<const std::optional<JObject>&>;
  // Hands the order to the host, which answers `done`.
  using NativePayFunc = std::function<void(const JObject& order, PayCallback done)>;

  // Throws JInvalidTypeException when a required member is missing or of the wrong kind.
  explicit VorqGamePayOrder(const JObject& data);

  // With an offline catalogue the answer comes at once. A failed request gives an empty list.
  static void GetOrderList(Bound<std::vector<VorqGamePayOrder>> cb, std::string_view offineIAP);
  // The goods of the completed payments, each [type, amount]; nothing when they can't be fetched.
  static void GetPayResult(Bound<const std::optional<JArray>&> cb);

  // Reads "desc", "productType" and "payType" of `otherInfo`.
  void StartPay(int count, const JObject& otherInfo, NativePayFunc nativePayFunc, PayCallback cb) const;

  JObject ToJson() const;

  int ID;
  std::string Name;
  JArray Payload;  // the goods
  JObject Info;
  float UsPrice;
  float CnPrice;
  int OrderIndex;
  std::string StoreID;
  bool isOffine = false;
};

}  // namespace VorqPlugin

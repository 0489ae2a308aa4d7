// Sessions, orders, redeem codes, the update check and feedback.
#include <zlib.h>

#include "engine/core/strings.h"
#include "framework/save_store/ciphers.h"
#include "services/services.h"
#include "services/site.h"

namespace Services {
namespace {

// Its text goes to the game as "E".
struct Refusal : std::runtime_error {
  using runtime_error::runtime_error;
};

// Unpacks a request body into a buffer of fixed size. Text that is larger than 4 MiB, cut short or
// malformed doesn't reach the end of the stream and throws, which Site::Post answers with status
// 400.
std::string Inflate(const std::string& body) {
  constexpr size_t kLargestText = 4 << 20;
  std::string text(kLargestText, '\0');
  z_stream stream{.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data())),
                  .avail_in = static_cast<uInt>(body.size())};
  stream.next_out = reinterpret_cast<Bytef*>(text.data());
  stream.avail_out = kLargestText;
  // The negative window size tells zlib to expect bare deflate data without a header or checksum.
  // Z_FINISH asks for everything in one call, which is why the buffer has its full size from the
  // start.
  const bool isWhole = inflateInit2(&stream, -MAX_WBITS) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
  // Comes before the test, so that zlib's state is freed on failure too.
  inflateEnd(&stream);
  if (!isWhole) throw std::runtime_error("the body is not a deflate stream");
  text.resize(stream.total_out);
  return text;
}

JToken Upload(Site& site, const JObject&) {
  return JObject{{"hbTime", site.Setup["hbTime"].OptInt()}, {"config", site.Setup["config"].OptObject()}};
}

JToken Alive(Site&, const JObject&) { return true; }
JToken RedPoint(Site&, const JObject&) { return false; }
JToken GetList(Site& site, const JObject&) { return site.Setup["orders"].OptArray(); }

JToken CreateOrder(Site& site, const JObject& request) {
  constexpr int kMostUnits = 99;
  const int count = request["count"].AsInt();
  for (const JToken& product : site.Setup["orders"].OptArray()) {
    // A count outside 1 to 99 rules out every product, so it ends in the same refusal as an
    // unknown id.
    if (product["id"] != request["id"] || count < 1 || count > kMostUnits) continue;
    const std::string orderId = RandomDigits(16);
    // The order keeps its own copy of the payload, which GetPayResult later hands out, and the uid
    // that must match to collect it.
    site.Records("orders").Set(
        orderId, JObject{{"uid", request["uid"].AsString()}, {"payload", product["payload"].Copy()}, {"count", count}});
    return JObject{
        {"orderId", orderId}, {"usPrice", product["usPrice"]}, {"cnPrice", product["cnPrice"]}, {"ext", JObject()}};
  }
  throw Refusal("No such product.");
}

// What a store would call once the money is in.
Reply Pay(Site& site, const Request& request) {
  // Paying twice before the order is collected changes nothing further. Once GetPayResult has
  // removed the order, its id is answered with 404.
  JToken order = site.Records("orders")[request.Field("orderId")];
  if (!order.IsObject()) return {404, "no such order"};
  order.Set("paid", true);
  return JObject();
}

// Each paid order is reported once.
JToken GetPayResult(Site& site, const JObject& request) {
  JArray results;
  JObject orders = site.Records("orders");
  // Goes through the keys and not the object itself, because the loop removes orders. Unpaid
  // orders and those of other players are skipped and stay in the records.
  for (const std::string& id : orders.Keys()) {
    const JToken order = orders[id];
    if (!order["paid"].OptBool() || order["uid"] != request["uid"]) continue;
    results.Add(JObject{{"payload", order["payload"]}, {"count", order["count"]}});
    orders.Remove(id);
  }
  return results;
}

JToken UseRedeemCode(Site& site, const JObject& request) {
  // Builds the refusal and leaves the throw to the caller. Any language but zh_CN and zh_TW, or
  // none, gets the English text.
  const auto refuse = [language = request["lang"].OptString()](const char* en, const char* zh, const char* zht) {
    return Refusal(language == "zh_CN" ? zh : language == "zh_TW" ? zht : en);
  };
  const std::string code = request["code"].AsString();
  const JToken rewards = site.Setup["codes"].OptObject()[code];
  if (!rewards.IsValid()) throw refuse("That code doesn't exist.", "兑换码不存在", "兌換碼不存在");
  // The key joins player and code, so player "42" with code "ABC" gives "42 ABC": a code works
  // once for each player, not once overall.
  const std::string use = request["uid"].AsString() + " " + code;
  if (site.Records("redeemed")[use].IsValid())
    throw refuse("You have used that code already.", "兑换码已使用", "兌換碼已使用");
  site.Records("redeemed").Set(use, true);
  return rewards;
}

// Unlike the methods in the table below, this reads "P" from a form field, with no inflating. A
// newer main package is answered at once, before patches are looked at: with package version 3 and
// game version 2 the type is 1, whatever the patch versions are.
Reply CheckUpdate(Site& site, const Request& request) {
  // These values are sent to the game as the type, so their order must not change.
  enum { kNoUpdate, kMainPackage, kPatch };
  const JObject game = JObject::OptParse(request.Field("P"));
  const JObject package = site.Setup["package"].OptObject();
  if (package["Version"].OptInt() > game["version"].AsInt())
    return JObject{{"P", package.Copy().Merge({{"Type", kMainPackage}})}};

  // A copy, because the hashes, type and address added below belong to this reply and not to the
  // setup.
  JObject index = site.Setup["patches"].OptObject().Copy();
  for (JToken patch : index["Patches"].OptObject()) {
    // A hash given in the setup is used as it stands; otherwise it is computed from the file at
    // each check.
    if (patch["MD5"].IsNone()) patch.Set("MD5", MD5Util::GetMD5ForFile(site.PublicFolder / "patches" / patch.Name()));
  }
  const bool isNewer = index["PatchVersion"].OptInt() > game["patchVersion"].OptInt();
  // The {0} and {1} are sent as they are, for the receiver to fill in.
  return JObject{
      {"P", index.Merge({{"Type", isNewer ? kPatch : kNoUpdate}, {"URL", site.Root + "/patches/{0}?v={1}"}})}};
}

constexpr std::pair<std::string_view, JToken (*)(Site&, const JObject&)> kMethods[] = {
    {"Report.Upload", Upload},
    {"Report.Alive", Alive},
    {"Order.GetList", GetList},
    {"Order.CreateOrder", CreateOrder},
    {"Order.GetPayResult", GetPayResult},
    {"Feedback.RedPoint", RedPoint},
    {"Client.UseRedeemCode", UseRedeemCode},
};

}  // namespace

void ServeGameCentre(Site& site) {
  for (const auto& [name, method] : kMethods) {
    // The path comes from the method's name in lower case, so "Order.GetList" is served at
    // "/api/order/getlist".
    site.Post("/api/" + ReplaceAll(ToLower(name), ".", "/"), [&site, call = method](const Request& request) {
      try {
        // The argument is the "P" member of the inflated body, and the result goes back under the
        // same name.
        return JObject{{"P", call(site, JObject::OptParse(Inflate(request.Body))["P"].AsObject())}};
      } catch (const Refusal& refusal) {
        return JObject{{"E", refusal.what()}};
      }
    });
  }
  site.Post("/api/update/check", std::bind_front(CheckUpdate, std::ref(site)));
  site.Post("/pay", std::bind_front(Pay, std::ref(site)));
  site.Page("/feedback", "feedback.html");
}

}  // namespace Services

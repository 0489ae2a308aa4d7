// The house adverts, each of which rewards a device once.
#include "services/services.h"
#include "services/site.h"

namespace Services {
namespace {

// Here 1 means success and 0 refusal, the reverse of the codes in the account service.
JObject Succeed(const JObject& data) { return {{"code", 1}, {"data", data}}; }
JObject Refuse() { return {{"code", 0}, {"msg", "There is no such advert. 暂无广告"}}; }

// The key of a claim joins device and advert, so device "abc" and advert 7 give "abc 7".
std::string Claim(const Request& request, const JToken& advert) {
  return request.Field("udid") + " " + advert["id"].ToString();
}

// The first one that the device has not been rewarded for, or else the last.
JObject GetAdvert(Site& site, const Request& request) {
  std::optional<JObject> chosen;
  for (const JToken& advert : site.Setup["adverts"].OptArray()) {
    const bool isRewarded = site.Records("rewarded")[Claim(request, advert)].IsValid();
    // Works on a copy, so the flag for this device doesn't end up in the shared setup. With
    // adverts 1, 2 and 3 and only 1 rewarded, the loop passes 1, then stops at 2; with all
    // rewarded it ends holding 3, marked as rewarded.
    chosen = advert.AsObject().Copy().Merge({{"rewarded", isRewarded}});
    if (!isRewarded) break;
  }
  if (!chosen) return Refuse();
  for (const char* member : {"url", "img"}) {
    // An address within this site gets the root in front, as the port may differ from run to run.
    if (const std::string address = (*chosen)[member].OptString(); address.starts_with('/'))
      chosen->Set(member, site.Root + address);
  }
  return Succeed(*chosen);
}

JObject GetReward(Site& site, const Request& request) {
  for (const JToken& advert : site.Setup["adverts"].OptArray()) {
    if (advert["id"].ToString() != request.Field("adv_id")) continue;
    // Must be read before the next line records the claim. A repeated claim still succeeds, but
    // with a reward of false.
    const bool isFirst = site.Records("rewarded")[Claim(request, advert)].IsNone();
    site.Records("rewarded").Set(Claim(request, advert), true);
    return Succeed({{"reward", isFirst}});
  }
  return Refuse();
}

}  // namespace

void ServeAdverts(Site& site) {
  site.Post("/api/Adv/get_adv", std::bind_front(GetAdvert, std::ref(site)));
  site.Post("/api/Adv/get_adv_reward", std::bind_front(GetReward, std::ref(site)));
}

}  // namespace Services

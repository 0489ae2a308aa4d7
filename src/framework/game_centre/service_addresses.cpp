/*
 * The constructor works out the four roots, and Get hands out the instance that PerRun holds.
 */
#include "framework/game_centre/service_addresses.h"

#include "engine/assets/resources.h"
#include "engine/core/per_run.h"
#include "engine/runtime.h"
#include "framework/json/json.h"

namespace VorqPlugin {

const ServiceAddresses& ServiceAddresses::Get() { return PerRun<ServiceAddresses>(); }

ServiceAddresses::ServiceAddresses() {
  const Asset<TextAsset> asset = Resources::Load<TextAsset>("Services");
  const JObject settings = JObject::OptParse(asset ? asset->Text : "");
  const auto root = [&settings](std::string_view name) {
    const std::string& given = Runtime::Get().Options().ServicesUrl;
    const std::string address = given.empty() ? settings[name].OptString() : given;
    // For an address that is empty or all slashes the search gives npos, and npos + 1 wraps to 0,
    // so the root is empty.
    return address.substr(0, address.find_last_not_of('/') + 1);
  };
  GameCentre = root("GameCentre");
  Account = root("Account");
  UserCentre = root("UserCentre");
  Adverts = root("Adverts");
}

}  // namespace VorqPlugin

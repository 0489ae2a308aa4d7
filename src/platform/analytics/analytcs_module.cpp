#include "platform/analytics/analytcs_module.h"

#include "client/client.h"
#include "engine/core/log.h"
#include "framework/game_centre/vorq_game_center.h"
#include "framework/update/update_manager.h"
#include "framework/util/format.h"
#include "platform/native/native_module.h"

namespace GameClient {
namespace {

// It holds its own copy of the build's settings, since the game centre may still report after the client has gone.
class GameIdentity : public VorqGameConfig {
 public:
  explicit GameIdentity(const ClientConfig& config) : appID(config.VorqGameAppID), versionCode(config.VersionCode) {}

  std::string AppID() const override { return appID; }
  std::string UDID() const override { return NativeModule::GetDeviceID(); }
  std::string PkgType() const override { return NativeModule::GetPkgType(); }
  std::string PkgVersion() const override {
    return Format("{0}.{1}", versionCode, UpdateManager::Ins()->PatchVersionCode());
  }
  JObject DeviceInfo() const override { return NativeModule::GetDeviceInfo(); }

 private:
  std::string appID;
  int versionCode;
};

}  // namespace

void AnalytcsModule::Init(const JsonLiteDB&, std::function<void()> done) {
  Client::Ins()->Native->RequestTracking({});
  VorqGameCenter::Init(std::make_shared<GameIdentity>(Client::Ins()->Config));
  SetAccount(NativeModule::GetDeviceID(), "none");
  done();
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
  VorqGameCenter::SetAccount(id, name);
}
void AnalytcsModule::SetValid() { VorqGameCenter::SetValid(); }

void AnalytcsModule::Event(const std::string& id, const JObject& param) {
  JObject plain;
  for (const std::string& key : param.Keys()) {
    const JToken value = param[key];
    if (value.IsNumber()) {
      plain.Set(key, value.Copy());
    } else {
      plain.Set(key, value.IsBool() ? ToText(value.AsBool()) : value.ToString());
    }
  }
  Client::Ins()->Native->ReportEvent(id, plain);
}

const StatEvent StatEvent::解锁英雄("解锁英雄");
const StatEvent StatEvent::获取金币("获取金币");
const StatEvent StatEvent::三个双倍("三个双倍");
const StatEvent StatEvent::自动合成("自动合成");
const StatEvent StatEvent::升级技能("升级技能");

void StatEvent::Trigger(std::initializer_list<JToken> params) const {
  if (params.size() % 2 != 0) Log::Error("Param should be pair!");
  JObject map;
  for (const JToken* pair = params.begin(); params.end() - pair >= 2; pair += 2) map.Set(pair[0].ToString(), pair[1]);
  Trigger(map);
}

void StatEvent::Trigger(const JObject& param) const { Client::Ins()->Analytcs->Event(id, param); }

}  // namespace GameClient

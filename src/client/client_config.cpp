/*
 * Keeps the base values, read once from a resource, apart from the layered values, which are
 * worked out again from three JSON layers. Load comes first: it sets the base values, tells the
 * game service which keys to keep and listens for its answer. After that, each UpdateXxxConfig
 * call merges into its own layer, Update looks the keys up through operator[] and writes the
 * results into the public fields, and OnChange tells the listener.
 */
#include "client/client_config.h"

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "framework/game_centre/vorq_game_center.h"
#include "framework/json/json.h"
#include "framework/resources/u_resources.h"
#include "framework/save_store/ciphers.h"

namespace GameClient {
namespace {

// LayeredKeys and Update both walk this table, so a new switch needs its field in the class and
// one entry here. Without the entry the field keeps its default, whatever the layers say.
constexpr std::pair<std::string_view, bool ClientConfig::*> kSwitches[] = {
    {"CanAutoLogin", &ClientConfig::CanAutoLogin},
    {"SupportPay", &ClientConfig::SupportPay},
    {"SupportQuit", &ClientConfig::SupportQuit},
    {"SupportReview", &ClientConfig::SupportReview},
    {"UseBrivo", &ClientConfig::UseBrivo},
    {"IsTavelo", &ClientConfig::IsTavelo},
    {"IsConnectSNS", &ClientConfig::IsConnectSNS},
    {"SupportIAP", &ClientConfig::SupportIAP},
    {"SupportFeedback", &ClientConfig::SupportFeedback},
    {"SupportUserCenter", &ClientConfig::SupportUserCenter},
    {"SupportCDKey", &ClientConfig::SupportCDKey},
    {"SupportQRCode", &ClientConfig::SupportQRCode},
    {"SupportShare", &ClientConfig::SupportShare},
    {"SupportLeaderboard", &ClientConfig::SupportLeaderboard},
    {"SupportSNS", &ClientConfig::SupportSNS},
    {"SupportMoreGame", &ClientConfig::SupportMoreGame},
    {"SupportScan", &ClientConfig::SupportScan},
};

constexpr std::string_view kAdHideTimeKey = "AdHideTime";
// Read by the purchases, which the host's prices also fill.
constexpr std::string_view kPricesKey = "IAPPrice";

constexpr std::pair<std::string_view, std::string ClientConfig::*> kTexts[] = {
    {"TypeName", &ClientConfig::TypeName},
    {"BrivoAppID", &ClientConfig::BrivoAppID},
    {"share_url", &ClientConfig::ShareURL},
};

// Every key read from the layers, which is all that is kept of the service's configuration.
std::vector<std::string> LayeredKeys() {
  // These two keys have no entry in the tables: Update reads the first as an array, and the second
  // has no field in this class.
  std::vector<std::string> keys{std::string(kAdHideTimeKey), std::string(kPricesKey)};
  for (const auto& [key, field] : kSwitches) keys.emplace_back(key);
  for (const auto& [key, field] : kTexts) keys.emplace_back(key);
  return keys;
}

}  // namespace

struct ClientConfig::Layers {
  JObject native;
  JObject server;
  JObject third;
};

// The constructor and destructor are defined here, below Layers, because a unique_ptr can't delete
// a type that is still incomplete, as Layers is in the header.
ClientConfig::ClientConfig() : layers(std::make_unique<Layers>()) {}
ClientConfig::~ClientConfig() = default;

void ClientConfig::Load() {
  JObject data;
  Log::Contain("Reading ClientConfig", [&data] {
    data = JObject::OptParse(DESUtil::DefaultDecrypt(UResources::Require<TextAsset>("ClientConfig")->Text));
  });
  Set(data);
  // Has to follow Set, which overwrites TVMode. The runtime option can turn the mode on but not
  // off.
  TVMode |= Runtime::Get().Options().Television;
  VorqGameCenter::SetConfigKeys(LayeredKeys());
  VorqGameCenter::OnConfigInited().Add(*this, [this](const JObject& config) { UpdateServerConfig(config); });
}

void ClientConfig::Set(const JObject& data) {
  Version = data["Version"].OptString();
  VersionCode = data["VersionCode"].OptInt();
  TVMode = data["TVMode"].OptBool();
  Log = data["Log"].OptBool();
  ShowFPS = data["ShowFPS"].OptBool();
  VorqGameAppID = data["VorqGameAppID"].OptString();
}

JObject ClientConfig::ToJson() const {
  return {{"TVMode", TVMode}, {"Log", Log}, {"ShowFPS", ShowFPS}, {"VorqGameAppID", VorqGameAppID}};
}

// A layer takes part only where it holds the key. If the back end says false for SupportShare, the
// host says true and the partner says nothing, the result is false. The host's layer is returned
// unchecked, so a key found nowhere gives whatever an absent key gives there, and callers need the
// Opt readers or GetArray.
JToken ClientConfig::operator[](std::string_view key) const {
  for (const JObject* layer : {&layers->third, &layers->server}) {
    if (JToken value = (*layer)[key]; value.IsValid()) return value;
  }
  return layers->native[key];
}

void ClientConfig::UpdateNativeConfig(const std::optional<JObject>& config) { UpdateLayer(layers->native, config); }
void ClientConfig::UpdateServerConfig(const std::optional<JObject>& config) { UpdateLayer(layers->server, config); }
void ClientConfig::UpdateThirdConfig(const std::optional<JObject>& config) { UpdateLayer(layers->third, config); }

// Without a config nothing is merged or read again, but OnChange is still called, so a listener
// also hears of an answer that brought nothing.
void ClientConfig::UpdateLayer(JObject& layer, const std::optional<JObject>& config) {
  if (config) {
    layer.Merge(*config);
    Update();
  }
  if (OnChange) OnChange();
}

void ClientConfig::Update() {
  // The field's present value is the fallback, so a key that no layer holds leaves the field
  // alone: SupportShare starts as true and stays true until some layer says otherwise.
  for (const auto& [key, field] : kSwitches) this->*field = (*this)[key].OptBool(this->*field);
  for (const auto& [key, field] : kTexts) this->*field = (*this)[key].OptString(this->*field);
  CheckUpdateURL = VorqGameCenter::CheckUpdateURL();
  FeedbackURL = VorqGameCenter::FeedBackURL();
  // There is no fallback here: without an array under the key the pointer becomes null. A new
  // array is made each time, so whoever still holds the old pointer keeps an unchanged list.
  const std::optional<JArray> hideTime = (*this)[kAdHideTimeKey].GetArray();
  AdHideTime = hideTime ? std::make_shared<const JArray>(*hideTime) : nullptr;
}

}  // namespace GameClient

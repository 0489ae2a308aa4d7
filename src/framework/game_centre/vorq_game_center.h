// The client of the game-centre service: who this installation is, its requests, and its analytics session.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "framework/json/json.h"

namespace VorqPlugin {

// The game's identity at the service, read afresh at each use.
class VorqGameConfig {
 public:
  virtual ~VorqGameConfig() = default;
  virtual std::string AppID() const = 0;
  virtual std::string UDID() const = 0;
  virtual std::string PkgType() const = 0;
  virtual std::string PkgVersion() const = 0;
  virtual JObject DeviceInfo() const = 0;
};

// At most one error is set, and then the payload is a JNone.
struct ApiReply {
  std::optional<std::string> NetError;  // no answer in time, or an error status
  std::optional<std::string> ApiError;  // the service's refusal, which may be empty, or a malformed answer
  JToken Payload;
};

struct VorqGameCenter {
  // Continues the stored session or opens a new one, and raises OnConfigInited.
  static void Init(std::shared_ptr<const VorqGameConfig> config);
  // A change of account closes the session and opens another.
  static void SetAccount(const std::string& uid, const std::string& name);
  static void SetValid() {}

  static const VorqGameConfig* AppConfig();         // null before Init
  static const VorqGameConfig& RequireAppConfig();  // throws instead
  static const std::string& CurUid();               // empty before SetAccount
  // The remote configuration, as last heard: only the members named here, which are what the game reads, are kept and
  // stored, each of at most kMaxConfigValueBytes as JSON text. Named before Init.
  static void SetConfigKeys(std::vector<std::string> keys);
  static const std::vector<std::string>& ConfigKeys();
  static constexpr size_t kMaxConfigValueBytes = 4096;
  static JObject Config();
  static Event<const JObject&>& OnConfigInited();

  // `cb` runs exactly once, on a later frame, also when offline, unless its owner has gone by then.
  static void RequestAPI(std::string_view method, const JObject& parameters, Bound<const ApiReply&> cb);

  static std::string CheckUpdateURL();
  static std::string FeedBackURL();
  // Whether the current account has an unread answer to its feedback.
  static void CheckFeedbackRedPoint(Bound<bool> cb);
};

}  // namespace VorqPlugin

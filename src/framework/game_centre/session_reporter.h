// The timed work behind VorqGameCenter: it keeps the analytics session alive on disk, uploads its events, sends the
// heartbeat, and caches what the service answers. Its files lie under "vorqgame/" in the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "framework/game_centre/event_log.h"

namespace VorqPlugin {

struct ApiReply;

class SessionReporter : public Component {
 public:
  static SessionReporter* Ins();

  // Continues the stored session if it was alive a moment ago, and otherwise opens a new one.
  void Resume();
  void RenewSession();
  void RecordLogin(const std::string& uid, const std::string& name);

  const JObject& Config() const { return config; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void MigrateLegacyPreferences() const;
  JObject ReadObject(std::string_view name) const;
  void OpenSession();
  void RecordClose(int64_t time);
  void WriteSession(const std::string& id, int64_t start, int64_t last) const;
  void WriteHeartbeat(int interval) const;
  bool StartUpload();
  void OnUploaded(const ApiReply& reply);

  static constexpr float kDueAtOnce = 100;

  std::filesystem::path folder;
  std::optional<EventLog> events;
  JObject config;
  std::string sessionId;
  int64_t sessionStart = 0;
  int64_t lastUpload = 0;
  int heartbeatInterval = 0;  // seconds; 0 is off
  float sendCheckTimer = kDueAtOnce;
  float sessionWriteTimer = kDueAtOnce;
  float heartbeatTimer = 0;
};

}  // namespace VorqPlugin

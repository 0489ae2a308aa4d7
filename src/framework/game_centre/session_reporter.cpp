/*
 * Keeps the session and the remote configuration on disk and reports events to the game centre.
 * OnCreate loads the stored state, Resume continues or replaces the session, and OnUpdate sends
 * batches and heartbeats and stores the time last seen. Session changes go into the event log;
 * StartUpload takes a batch from it, and OnUploaded ends the upload and takes over the
 * configuration in the reply. A batch from BeginUpload must be answered by EndUpload, or the log
 * would give out no more.
 */
#include "framework/game_centre/session_reporter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "framework/game_centre/service_addresses.h"
#include "framework/game_centre/vorq_game_center.h"
#include "framework/save_store/ciphers.h"
#include "framework/util/auto_service.h"
#include "framework/util/format.h"

namespace VorqPlugin {
namespace {

namespace fs = std::filesystem;

// All in seconds.
constexpr int64_t kContinuationWindow = 30;
constexpr int64_t kUploadSpacing = 5;
constexpr float kSendCheckInterval = 1;
constexpr float kSessionWriteInterval = 5;

constexpr std::string_view kAliveKey = "Vorq_ALIVE";

int64_t Now() { return WallClock::UnixSeconds(); }

// The timer advances only when this is called and starts again from zero, so a long frame counts
// once and skipped calls put off the next time.
bool IsDue(float& timer, float interval) {
  timer += Time::UnscaledDelta();
  if (timer < interval) return false;
  timer = 0;
  return true;
}

std::optional<std::string> TakePreference(std::string_view key) {
  if (!Preferences::HasKey(key)) return std::nullopt;
  std::string text = Preferences::GetString(key);
  Preferences::DeleteKey(key);
  return text;
}

void MarkAlive() { Preferences::SetString(kAliveKey, std::to_string(Now())); }

// What the game reads of a remote configuration; the members that are too large are named in `tooLarge`.
JObject KeptConfig(const JObject& remote, std::vector<std::string>& tooLarge) {
  JObject kept;
  for (const std::string& key : VorqGameCenter::ConfigKeys()) {
    const JToken value = remote[key];
    if (!value.IsValid()) continue;
    if (value.ToString().size() > VorqGameCenter::kMaxConfigValueBytes) {
      tooLarge.push_back(key);
    } else {
      kept.Set(key, value);
    }
  }
  return kept;
}

// A stored configuration holds at most every read member at its largest; a larger file was left by an older version
// that stored whatever came.
size_t MaxStoredConfigBytes() {
  // Besides its key and value, each member needs two quotes, a colon and a comma, and the object
  // needs two braces.
  size_t bytes = 2;
  for (const std::string& key : VorqGameCenter::ConfigKeys())
    bytes += key.size() + VorqGameCenter::kMaxConfigValueBytes + 4;
  return bytes;
}

}  // namespace

SessionReporter* SessionReporter::Ins() { return AutoService<SessionReporter>("VorqGameCenter"); }

void SessionReporter::OnCreate() {
  folder = Runtime::Get().Options().DataDir / "vorqgame";
  // Goes first, because it writes files that are read below and may add one to the event folder
  // before the log opens it.
  MigrateLegacyPreferences();
  heartbeatInterval = ReadObject("param")["hbInterval"].OptInt();
  std::error_code error;
  const fs::path stored = folder / "config";
  // A size that cannot be read comes back as the largest number, so such a file is passed over
  // too.
  if (fs::exists(stored, error) && fs::file_size(stored, error) <= MaxStoredConfigBytes()) {
    std::vector<std::string> tooLarge;
    config = KeptConfig(ReadObject("config"), tooLarge);
  }
  events.emplace(folder / "event");
}

// Earlier versions kept all this in the plain preferences.
void SessionReporter::MigrateLegacyPreferences() const {
  if (const auto interval = TakePreference("Vorq_HB_INTERVAL")) WriteHeartbeat(TryParse<int>(*interval).value_or(0));
  if (const auto text = TakePreference("Vorq_CONFIG")) WriteReportFile(folder / "config", *text);
  const int64_t alive = TryParse<int64_t>(TakePreference(kAliveKey).value_or("")).value_or(0);
  const std::string session = TakePreference("Vorq_SESSION_NOW").value_or("");
  // The old text is the id, a comma and the start: abc,1000 last alive at 1200 becomes a session
  // from 1000 to 1200, but last alive at 900 it is dropped.
  if (const auto parts = Split(session, ','); parts.size() > 1) {
    const int64_t start = TryParse<int64_t>(parts[1]).value_or(0);
    if (start > 0 && alive >= start) WriteSession(std::string(parts[0]), start, alive);
  }
  if (const auto log = TakePreference("Vorq_SESSION_LOG")) WriteReportFile(EventLog::NewFile(folder / "event"), *log);
}

JObject SessionReporter::ReadObject(std::string_view name) const {
  return JObject::OptParse(ReadFile(folder / name).value_or(""));
}

void SessionReporter::Resume() {
  const JObject stored = ReadObject("session");
  sessionId = stored["se"].GetString().value_or("");
  sessionStart = stored["start"].OptLong();
  const int64_t lastAlive = stored["last"].OptLong();
  // Without an id, or with times that contradict each other, as after the clock was set back,
  // there is no usable end, so no close is recorded.
  if (sessionId.empty() || lastAlive < sessionStart || Now() < lastAlive) {
    OpenSession();
  } else if (lastAlive < Now() - kContinuationWindow) {
    // A session last alive at 1000 goes on at 1020, but at 1040 it is closed as of 1000, so the
    // time away does not count.
    RecordClose(lastAlive);
    OpenSession();
  }
  VorqGameCenter::OnConfigInited().Invoke(config);
}

void SessionReporter::RenewSession() {
  // Comes first, since OpenSession replaces the id that the close event carries.
  RecordClose(Now());
  OpenSession();
}

void SessionReporter::OpenSession() {
  // Hashed with the old id, so that two runs with one seed still differ.
  RandomGenerator& random = CosmeticRandom();
  sessionId = MD5Util::GetMD5(fmt::format("{} {} {}", sessionId, Now(), random.Bits()));
  sessionStart = Now();
  // Stored at once, so that a crash before the first periodic write still leaves a session to
  // close.
  WriteSession(sessionId, sessionStart, sessionStart);
  JObject event{{"type", "open"}, {"sid", sessionId}, {"time", sessionStart}};
  if (!VorqGameCenter::CurUid().empty()) event.Set("uid", VorqGameCenter::CurUid());
  events->Record(event);
}

void SessionReporter::RecordClose(int64_t time) {
  events->Record({{"type", "close"}, {"sid", sessionId}, {"time", time}});
}

void SessionReporter::RecordLogin(const std::string& uid, const std::string& name) {
  events->Record({{"type", "login"}, {"time", Now()}, {"sid", sessionId}, {"uid", uid}, {"name", name}});
}

void SessionReporter::WriteSession(const std::string& id, int64_t start, int64_t last) const {
  WriteReportFile(folder / "session", JObject{{"se", id}, {"start", start}, {"last", last}}.ToString());
}

void SessionReporter::WriteHeartbeat(int interval) const {
  WriteReportFile(folder / "param", JObject{{"hbInterval", interval}}.ToString());
}

void SessionReporter::OnUpdate() {
  if (!VorqGameCenter::AppConfig()) return;
  if (!ServiceAddresses::Get().GameCentre.empty()) {
    // Either way round, or a clock set back would hold the uploads up.
    if (IsDue(sendCheckTimer, kSendCheckInterval) && std::abs(Now() - lastUpload) > kUploadSpacing && StartUpload()) {
      // Only an upload that started counts, so an empty log is looked at again after the check
      // interval and not after the longer spacing.
      lastUpload = Now();
    }
    // An interval of zero or less turns heartbeats off, and the timer then stands still.
    if (heartbeatInterval > 0 && IsDue(heartbeatTimer, static_cast<float>(heartbeatInterval))) {
      VorqGameCenter::RequestAPI("Report.Alive", {{"sessionId", sessionId}}, {});
    }
  }
  // Also done when there is no address. After a crash Resume finds the last time written here,
  // which can be about five seconds early.
  if (IsDue(sessionWriteTimer, kSessionWriteInterval)) WriteSession(sessionId, sessionStart, Now());
}

bool SessionReporter::StartUpload() {
  const std::optional<JArray> batch = events->BeginUpload();
  if (!batch) return false;
  JObject parameters{{"logs", *batch}, {"time", Now()}};
  // Only a batch that opens a session carries the app and device details.
  if (std::any_of(batch->begin(), batch->end(),
                  [](const JToken& event) { return event.OptObject()["type"] == "open"; })) {
    const VorqGameConfig& app = VorqGameCenter::RequireAppConfig();
    if (app.AppID().empty()) {
      Log::Warning("[VorqGameCenter] Report failed: AppID is null");
      // Hands the batch back; otherwise the log would stay in its uploading state and put all new
      // events in the pending file.
      events->EndUpload(false);
      return false;
    }
    parameters.Merge({{"appId", app.AppID()},
                      {"pkgType", app.PkgType()},
                      {"pkgVersion", app.PkgVersion()},
                      {"udid", app.UDID()},
                      {"info", app.DeviceInfo()}});
  }
  VorqGameCenter::RequestAPI("Report.Upload", parameters, {*this, std::bind_front(&SessionReporter::OnUploaded, this)});
  return true;
}

void SessionReporter::OnUploaded(const ApiReply& reply) {
  if (reply.NetError) Log::Warning("[VorqGameCenter] Report failed: {}", *reply.NetError);
  if (reply.ApiError) Log::Warning("[VorqGameCenter] Report error: {}", *reply.ApiError);
  // Comes before the early return, so that a reply without a payload ends the upload too.
  events->EndUpload(!reply.NetError);  // a refused batch would only be refused again
  if (!reply.Payload.IsObject()) return;

  // A reply without hbTime gives 0, which turns heartbeats off.
  const int interval = reply.Payload["hbTime"].OptInteger(0);
  if (std::exchange(heartbeatInterval, interval) != interval) WriteHeartbeat(interval);
  if (const std::optional<JObject> remote = reply.Payload["config"].GetObject()) {
    std::vector<std::string> tooLarge;
    // Replaces the old configuration whole, so a key missing from the reply is gone.
    config = KeptConfig(*remote, tooLarge);
    if (!tooLarge.empty()) {
      Log::Error("Report.Upload: left {} out of the configuration, past {} bytes each", fmt::join(tooLarge, ", "),
                 VorqGameCenter::kMaxConfigValueBytes);
    }
    WriteReportFile(folder / "config", config.ToString());
  }
  VorqGameCenter::OnConfigInited().Invoke(config);
}

void SessionReporter::OnApplicationPause(bool paused) { paused ? MarkAlive() : Resume(); }

void SessionReporter::OnDestroy() { MarkAlive(); }

}  // namespace VorqPlugin

/*
 * Keeps the game-centre client's state in one per-run State and sends its requests as compressed
 * JSON posts. Init comes first: until it has stored the configuration, RequireAppConfig throws and
 * Config gives an empty object. A request leaves through RequestAPI, and its answer passes through
 * ReadReply, which sorts it into a network error, a refusal or a payload before the callback sees
 * it. Session work is handed to SessionReporter at the start and at a change of account.
 */
#include "framework/game_centre/vorq_game_center.h"

#include <zlib.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "framework/game_centre/service_addresses.h"
#include "framework/game_centre/session_reporter.h"
#include "framework/update/http_manager.h"
#include "framework/util/outside_text.h"

namespace VorqPlugin {
namespace {

struct State {
  std::shared_ptr<const VorqGameConfig> AppConfig;
  std::string CurUid;
  std::vector<std::string> ConfigKeys;
  Event<const JObject&> OnConfigInited;
};

const std::string& Root() { return ServiceAddresses::Get().GameCentre; }

// `size` goes in as the buffer's capacity and comes out as the length written. Cutting the wrapper
// leaves the bare stream: 20 bytes written give the 14 from offset 2.
std::string RawDeflate(const std::string& text) {
  uLongf size = compressBound(text.size());
  std::string wrapped(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(wrapped.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
               text.size()) != Z_OK) {
    throw std::runtime_error("Cannot compress a request");
  }
  constexpr size_t kHeader = 2, kChecksum = 4;  // zlib's wrapper around the stream
  return wrapped.substr(kHeader, size - kHeader - kChecksum);
}

ApiReply ReadReply(std::string_view method, const std::string& error, const WebRequest& request) {
  if (!error.empty()) return {.NetError = error};
  const JReply read = JReply::Read(request.Text());
  if (!read.Fault.empty()) {
    Log::Error("{}: refused the reply, which is {}", method, read.Fault);
    return {.NetError = read.Fault};
  }
  const std::optional<JObject>& envelope = read.Object;
  if (!envelope) return {.ApiError = "Response format error!"};
  // The test is whether "E" holds a string, not what it says, so an empty one is still a refusal.
  // A missing "E" reads as a JNone and passes.
  if (const auto refusal = (*envelope)["E"].GetString()) return {.ApiError = OutsideText(*refusal)};
  return {.Payload = (*envelope)["P"]};
}

}  // namespace

void VorqGameCenter::Init(std::shared_ptr<const VorqGameConfig> config) {
  PerRun<State>().AppConfig = std::move(config);
  SessionReporter::Ins()->Resume();
}

void VorqGameCenter::SetAccount(const std::string& uid, const std::string& name) {
  if (uid == CurUid()) return;
  // Comes before CurUid changes, so the old account is still current during the renewal. The first
  // login has no old account and keeps the session that is already open.
  if (!CurUid().empty()) SessionReporter::Ins()->RenewSession();
  PerRun<State>().CurUid = uid;
  SessionReporter::Ins()->RecordLogin(uid, name);
}

const VorqGameConfig* VorqGameCenter::AppConfig() { return PerRun<State>().AppConfig.get(); }
const std::string& VorqGameCenter::CurUid() { return PerRun<State>().CurUid; }
void VorqGameCenter::SetConfigKeys(std::vector<std::string> keys) { PerRun<State>().ConfigKeys = std::move(keys); }
const std::vector<std::string>& VorqGameCenter::ConfigKeys() { return PerRun<State>().ConfigKeys; }

JObject VorqGameCenter::Config() { return AppConfig() ? SessionReporter::Ins()->Config() : JObject(); }
Event<const JObject&>& VorqGameCenter::OnConfigInited() { return PerRun<State>().OnConfigInited; }

void VorqGameCenter::RequestAPI(std::string_view method, const JObject& parameters, Bound<const ApiReply&> cb) {
  // "Feedback.RedPoint" gives the path "/api/feedback/redpoint".
  const std::string url = Root() + "/api/" + ReplaceAll(ToLower(method), ".", "/");
  HttpManager::Watch(
      WebRequest::Post(url, RawDeflate(JObject{{"P", parameters}}.ToString()),
                       {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}}, ReplyLimit::Json),
      cb.WithOwner<const std::string&, const WebRequest&>(
          [cb, method = std::string(method)](const std::string& error, const WebRequest& request) {
            // `method` is captured as a string of its own, since the caller's view may be gone by
            // the time the answer comes.
            cb(ReadReply(method, error, request));
          }),
      {}, HttpManager::kDefaultTimeOut);
}

std::string VorqGameCenter::CheckUpdateURL() { return Root() + "/api/update/check"; }

std::string VorqGameCenter::FeedBackURL() {
  WebFields query;
  if (const VorqGameConfig* app = AppConfig()) query = {{"appId", app->AppID()}, {"udid", app->UDID()}};
  query.emplace_back("uid", CurUid());
  return Root() + "/feedback?" + EncodeFields(query);
}

// After an error the payload is a JNone, which OptBool turns into false, so `cb` hears the same as
// when nothing is unread.
void VorqGameCenter::CheckFeedbackRedPoint(Bound<bool> cb) {
  RequestAPI("Feedback.RedPoint",
             {{"appId", RequireAppConfig().AppID()}, {"udid", RequireAppConfig().UDID()}, {"uid", CurUid()}},
             cb.WithOwner<const ApiReply&>([cb](const ApiReply& reply) { cb(reply.Payload.OptBool(false)); }));
}

const VorqGameConfig& VorqGameCenter::RequireAppConfig() {
  if (!AppConfig()) throw std::logic_error("VorqGameCenter::Init has not been called");
  return *AppConfig();
}

}  // namespace VorqPlugin

/*
 * Checks the game's traffic with its services: API calls, the update check, the event log, orders
 * and patches. RawServer lets a test send any bytes as a reply, while CannedServer and
 * RunningServices answer by themselves. Network replies arrive over later frames, so tests run
 * frames until something is heard and then a few more to catch a second callback. The server's
 * address is read when the engine starts, so changing it takes a restart. PatchTest plays the
 * whole game on top of this.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/assets/bundle.h"
#include "engine/net/url_opener.h"
#include "engine/storage/files.h"
#include "engine/time/wall_clock.h"
#include "framework/game_centre/event_log.h"
#include "framework/game_centre/vorq_game_center.h"
#include "framework/game_centre/vorq_game_pay_order.h"
#include "framework/resources/res_manager.h"
#include "framework/save_store/ciphers.h"
#include "framework/update/update_manager.h"
#include "support/scenario_test.h"
#include "support/services.h"
#include "support/shell.h"

namespace VorqPlugin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// A socket on loopback that the test answers by hand, with any bytes at all.
class RawServer {
 public:
  RawServer() {
    // The port is left at zero, so the system picks a free one, which getsockname writes back into
    // the address for Url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener, generic, length) | listen(listener, 4) | getsockname(listener, generic, &length), 0);
    Url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  }
  ~RawServer() {
    // A peer is still open only when its request was never answered.
    if (peer >= 0) close(peer);
    close(listener);
  }

  // Whether a whole request has come, headers and body. It never waits, so that the game can run frames meanwhile.
  bool HasRequest() {
    // Both sockets are non-blocking: accept4 returns -1 while nobody has connected, and the next
    // frame tries again.
    if (peer < 0 && (peer = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) < 0) return false;
    char bytes[4096];
    // Takes whatever has arrived so far. `request` keeps it between calls, so a request that comes
    // in pieces is put together over several frames.
    for (ssize_t size; (size = recv(peer, bytes, sizeof bytes, 0)) > 0;) request.append(bytes, size);
    const size_t end = request.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    const size_t length = request.find("Content-Length: ");
    // 16 is the length of "Content-Length: ". When the header is absent the search gives npos,
    // which is not below `end`, so the body counts as empty.
    const size_t body = length < end ? std::stoul(request.substr(length + 16)) : 0;
    // The 4 is the blank line after the headers. With `end` at 100 and a body of 20 the request is
    // whole from 124 bytes on.
    return request.size() >= end + 4 + body;
  }

  // Answers the request that has come, which it returns. A reply sent before the whole request is read could be lost
  // to a reset.
  std::string Answer(std::string_view bytes) {
    EXPECT_TRUE(HasRequest());
    // Without MSG_NOSIGNAL a client that has already gone would end the test process with SIGPIPE.
    send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Closing marks the end of the reply, and -1 makes HasRequest accept the next connection.
    close(std::exchange(peer, -1));
    return std::exchange(request, {});
  }

  std::string Url;

 private:
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int peer = -1;
  std::string request;
};

// `missing` promises more bytes than are sent: a body of 2 with 50 missing announces 52, so the
// client sees the reply break off.
std::string Http(int status, std::string_view body, size_t missing = 0) {
  return fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size() + missing, body);
}

struct Identity : VorqGameConfig {
  std::string AppID() const override { return "app"; }
  // Holds characters that have a meaning in a query string, to show that addresses escape them.
  std::string UDID() const override { return "a&b=c"; }
  std::string PkgType() const override { return "test"; }
  std::string PkgVersion() const override { return "1.0"; }
  JObject DeviceInfo() const override { return {}; }
};

// Notes what it hears, and fetches whatever is found.
struct Updater : Tracked, IUpdateListener {
  void OnPassUpdate() override { Heard.push_back("pass"); }
  void OnFindMainUpdate(const std::string&) override {
    UpdateManager::Ins()->GoToMainUpdate();
    Heard.push_back("package");
  }
  // Starts the download without a note, so that the list shows only how it ended.
  void OnFindPatchUpdate(const std::string&, float) override { UpdateManager::Ins()->GotoPatchUpdate(); }
  void OnPatchDownloadFail(const std::string& error) override { Heard.push_back("failed: " + error); }
  void OnPatchDownloadFinish() override { Heard.push_back("downloaded"); }
  void OnVerifyFail() override { Heard.push_back("spoiled"); }
  void OnError(const std::string& error) override { Heard.push_back("error: " + error); }

  // Whether the check has come to an end: one that passes, fails or finds a package.
  bool IsOver() const {
    if (Heard.empty()) return false;
    const std::string& last = Heard.back();
    // "downloaded" and "spoiled" are left out because the check goes on after them.
    return last == "pass" || last == "package" || last.starts_with("failed: ") || last.starts_with("error: ");
  }

  void Check(int versionCode = 100) {
    // An ending left from the last check would make IsOver true at once.
    Heard.clear();
    UpdateManager::Ins()->Init(versionCode, true);
    // The updater is passed as the listener, so it has to live until the check is over.
    UpdateManager::Ins()->CheckUpdate(VorqGameCenter::CheckUpdateURL(), {}, this);
  }

  std::vector<std::string> Heard;
};

class GameCentreTest : public EngineTest {
 protected:
  void Connect(const std::string& url) {
    // The address is an engine option and counts only from the next start.
    options.ServicesUrl = url;
    RestartEngine();
  }

  void Ask() {
    VorqGameCenter::RequestAPI("Order.GetList", {{"name", "火"}},
                               {asker, [this](const ApiReply& reply) {
                                  // Each outcome gets its own prefix. A network error is looked at
                                  // first, then an error from the service, and only then the
                                  // payload.
                                  heard.push_back(reply.NetError   ? "net: " + *reply.NetError
                                                  : reply.ApiError ? "api: " + *reply.ApiError
                                                                   : reply.Payload.ToString());
                                }});
  }

  Tracked asker;  // owns the answers

  // The types of the events that wait for their upload.
  std::vector<std::string> Waiting() const {
    std::vector<std::string> types;
    for (const auto& file : fs::directory_iterator(dataDir.Path() / "vorqgame/event")) {
      // Each file holds an array of events.
      for (const JToken& event : JArray::OptParse(*ReadFile(file))) types.push_back(event["type"].AsString());
    }
    return types;
  }

  std::vector<std::string> heard;
};

TEST_F(GameCentreTest, EveryKindOfReplyReachesTheRightCallbackExactlyOnce) {
  RawServer server;
  Connect(server.Url);
  struct Case {
    std::string reply, request, update;
  };
  // Each reply is given once to an API call and once to an update check. An "E" that is a number
  // is no error, but one that is a text is, even when empty. A body that is not a JSON object is a
  // format error, and a bad status, a short body or no HTTP at all is a network error.
  const Case cases[] = {
      {Http(200, R"({"E":5,"P":[1]})"), "[1]", "pass"},
      {Http(200, R"({"E":"no","P":1})"), "api: no", "error: no"},
      {Http(200, R"({"E":""})"), "api: ", "error: "},
      {Http(200, "<html>"), "api: Response format error!", "error: Response format error!"},
      {Http(200, "[]"), "api: Response format error!", "error: Response format error!"},
      {Http(500, "{}"), "net: ", "error: "},
      {Http(200, "{}", 50), "net: ", "error: "},
      {"\x01\x02 no HTTP", "net: ", "error: "},
      {"", "net: ", "error: "},
  };
  // Then a few frames more, in which a second call would come.
  const auto answer = [&](const std::string& reply, const std::vector<std::string>& calls) {
    // The reply is held back until the whole request is in.
    ASSERT_TRUE(RunUntilHeard([&] { return server.HasRequest(); }));
    server.Answer(reply);
    EXPECT_TRUE(RunUntilHeard([&] { return !calls.empty(); }));
    RunFrames(6);
  };
  Updater updater;
  for (const Case& c : cases) {
    heard.clear();
    Ask();
    answer(c.reply, heard);
    // Exactly one entry is allowed; only its start is compared, as the wording after "net: "
    // varies with the cause.
    EXPECT_THAT(heard, ElementsAre(StartsWith(c.request))) << c.reply;
    updater.Check();
    answer(c.reply, updater.Heard);
    EXPECT_THAT(updater.Heard, ElementsAre(StartsWith(c.update))) << c.reply;
  }
}

TEST_F(GameCentreTest, OfflineRefusedAndSilentServicesAreEachReportedOnce) {
  // The temporary server is gone at the end of this line, so its port refuses connections.
  const std::string closed = RawServer().Url;
  // It listens but is never asked to answer, so a request to it simply hangs.
  const RawServer silent;
  // An empty address means offline.
  for (const std::string& url : {std::string(), closed}) {
    Connect(url);
    Ask();
    EXPECT_TRUE(RunUntilHeard([&] { return !heard.empty(); }));
    RunFrames(6);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(StartsWith("net: "))) << url;
  }
  // The time-out is on the game's clock, which the test moves at will.
  Connect(silent.Url);
  Ask();
  RunFrames(4);
  // 19 seconds are still within the limit; 2 more pass it.
  runtime->Step(19);
  EXPECT_THAT(heard, testing::IsEmpty());
  runtime->Step(2);
  RunFrames(4);
  EXPECT_THAT(heard, ElementsAre(StartsWith("net: TimeOut")));
}

TEST_F(GameCentreTest, PythonInflatesARequestsBody) {
  RawServer server;
  Connect(server.Url);
  Ask();
  ASSERT_TRUE(RunUntilHeard([&] { return server.HasRequest(); }));
  const std::string request = server.Answer("");
  // The call "Order.GetList" becomes the path /api/order/getlist in small letters.
  EXPECT_THAT(request, testing::AllOf(StartsWith("POST /api/order/getlist "), HasSubstr("Content-Encoding: deflate")));
  const fs::path body = dataDir.Path() / "body";
  // The body is binary, so it goes through a file and not through the command line.
  WriteFileAtomically(body, request.substr(request.find("\r\n\r\n") + 4));
  EXPECT_EQ(
      Shell("/usr/bin/python3 -c 'import sys, zlib; print(zlib.decompress(sys.stdin.buffer.read(), -15).decode())' < " +
            body.string()),
      "{\"P\":{\"name\":\"\\u706B\"}}\n");
}

TEST_F(GameCentreTest, SessionEventsWaitOfflineAndAreUploadedLater) {
  // Moves the clock on and then starts the game anew, as if it had been away for that long.
  const auto startAfter = [&](int seconds, const std::string& url) {
    WallClock::Advance(seconds);
    Connect(url);
    VorqGameCenter::Init(std::make_shared<Identity>());
  };
  startAfter(0, "");
  // An absence of 20 seconds continues the session, so no second "open" is written.
  startAfter(20, "");
  EXPECT_THAT(Waiting(), ElementsAre("open"));
  // After 31 seconds the old session is closed and a new one opened.
  startAfter(31, "");
  // The first A logs in, the second changes nothing, and "B c" ends the session of A before it
  // opens its own.
  for (const char* uid : {"A", "A", "B c"}) VorqGameCenter::SetAccount(uid, "name");
  EXPECT_THAT(Waiting(), ElementsAre("open", "close", "open", "login", "close", "open", "login"));
  EXPECT_THAT(VorqGameCenter::FeedBackURL(), EndsWith("?appId=app&udid=a%26b%3Dc&uid=B%20c"));

  // A server that refuses the connection, unlike the empty address before.
  startAfter(0, RawServer().Url);
  RunRealSeconds(1);  // Time for the upload to be tried and refused.
  EXPECT_EQ(Waiting().size(), 7u) << "a transport error keeps the file";

  const Services::RunningServices services;
  // The events are uploaded at last, and the parameters that the service answers with are saved.
  startAfter(0, services.Url());
  EXPECT_TRUE(RunUntilHeard([&] { return Waiting().empty() && fs::exists(dataDir.Path() / "vorqgame/param"); }));
  EXPECT_EQ(ReadFile(dataDir.Path() / "vorqgame/param"), R"({"hbInterval":60})");
}

TEST_F(GameCentreTest, TheEventLogSendsFiftyAtATimeKeepsPendingEventsAndPrunesAfterTwoWeeks) {
  const fs::path folder = dataDir.Path() / "events";
  const auto record = [](EventLog& log, int count) {
    for (int i = 0; i < count; ++i) log.Record({{"type", "open"}});
  };
  {
    EventLog log(folder);
    record(log, 51);
    // An upload takes at most 50 of the 51. Its success removes them and leaves 1.
    EXPECT_EQ(log.BeginUpload()->Count(), 50);
    log.EndUpload(true);
    EXPECT_EQ(log.BeginUpload()->Count(), 1);
    // That 1 is never confirmed, so with these 2 the next log finds 3 events waiting.
    record(log, 2);  // The process ends with the upload under way.
  }
  WallClock::Advance(60);
  EventLog log(folder);
  EXPECT_EQ(log.BeginUpload()->Count(), 3);
  // A failed upload puts its events back among those waiting: 3, and 51 with the 48 below.
  log.EndUpload(false);

  record(log, 48);
  // Everything recorded so far is now older than two weeks. Only Record is called after this, so
  // the pruning has to happen there.
  WallClock::Advance(15 * kSecondsPerDay);
  record(log, 50);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

TEST_F(GameCentreTest, AnOfflineOrderGoesStraightToTheHostAndPaidGoodsAreCountedOut) {
  // The first entry counts 2, so its goods appear twice in the result; the second counts 0 and
  // adds nothing.
  const Services::CannedServer server(R"({"P":[{"payload":[[1000,60]],"count":2},{"payload":[[1000,10]],"count":0}]})");
  Connect(server.Url());
  VorqGameCenter::Init(std::make_shared<Identity>());
  VorqGamePayOrder::GetOrderList({asker,
                                  [&](std::vector<VorqGamePayOrder> orders) {
                                    const auto host = [&](const JObject& order, auto) {
                                      heard.push_back(order.ToString());
                                    };
                                    // The extra fields reach the host as well, with productType
                                    // renamed to "type".
                                    orders.at(0).StartPay(1, {{"desc", "x"}, {"productType", 2}}, host, {});
                                  }},
                                 R"([{"id":1,"name":"n","payload":[],"info":{},"usPrice":1,"cnPrice":6,"order":1}])");
  VorqGamePayOrder::GetPayResult(
      {asker, [&](const std::optional<JArray>& goods) { heard.push_back(goods->ToString()); }});
  EXPECT_TRUE(RunUntilHeard([&] { return heard.size() >= 2; }));
  RunFrames(6);
  EXPECT_THAT(
      heard,
      ElementsAre(
          R"({"id":1,"name":"n","storeID":"","uid":"","usPrice":1.0,"cnPrice":6.0,"count":1,"desc":"x","type":2})",
          "[[1000,60],[1000,60]]"));
}

// Each price that the services give, in a catalogue or in the answer to an order, is held to the bounds of a price:
// the bounds themselves are prices, and a step past either is refused, in either currency.
TEST_F(GameCentreTest, EveryPriceOfACatalogueAndOfAnOrderIsHeldToItsBounds) {
  struct Case {
    // Kept as text so that it enters the JSON exactly as written. 1e39 is beyond the range of a
    // float.
    const char* price;
    bool isPrice;
  };
  const Case cases[] = {{"0.01", true}, {"100000", true}, {"6", true},     {"0.009", false}, {"100001", false},
                        {"0", false},   {"-1", false},    {"1e39", false}, {"1e-30", false}};
  // The server reads this text at each request, so a new value set in the loop becomes the next
  // answer.
  std::string orderAnswer;
  const Services::CannedServer server([&](const std::string&) { return Services::CannedReply{.Body = orderAnswer}; });
  Connect(server.Url());
  VorqGameCenter::Init(std::make_shared<Identity>());
  // The order is for a product at sound prices; the answer names the prices that it is made at.
  const VorqGamePayOrder sound(
      JObject::Parse(R"({"id":1,"name":"n","payload":[],"info":{},"usPrice":1,"cnPrice":6,"order":1})").value());
  for (const std::string field : {"usPrice", "cnPrice"}) {
    const std::string other = field == "usPrice" ? "cnPrice" : "usPrice";
    for (const Case& test : cases) {
      SCOPED_TRACE(fmt::format("{} {}", field, test.price));
      // Only the field under test takes the price of the case; the other stays at 6, so a refusal
      // can have one cause. Doubled braces are how fmt writes a single one.
      const std::string product = fmt::format(
          R"({{"id":1,"name":"n","payload":[],"info":{{}},"{}":{},"{}":6,"order":1}})", field, test.price, other);
      std::optional<std::vector<VorqGamePayOrder>> listed;
      VorqGamePayOrder::GetOrderList({asker, [&](std::vector<VorqGamePayOrder> orders) { listed = std::move(orders); }},
                                     "[" + product + "]");
      // A catalogue passed in by the caller is answered within the call, without a frame.
      ASSERT_TRUE(listed);
      EXPECT_EQ(listed->size(), test.isPrice ? 1u : 0u) << "the catalogue";

      orderAnswer = fmt::format(R"({{"P":{{"orderId":"o","{}":{},"{}":6}}}})", field, test.price, other);
      // The outer optional tells whether the callback has come, the inner one whether the order
      // went through.
      std::optional<std::optional<JObject>> paid;
      std::vector<std::string> handed;
      const auto host = [&](const JObject& order, const VorqGamePayOrder::PayCallback& done) {
        handed.push_back(order[field].ToString());
        // The host reports success at once with the order it was given.
        done(order);
      };
      sound.StartPay(1, {}, host, {asker, [&](const std::optional<JObject>& result) { paid = result; }});
      ASSERT_TRUE(RunUntilHeard([&] { return paid.has_value(); }));
      EXPECT_EQ(paid->has_value(), test.isPrice) << "the order";
      // A refused order must not reach the host at all.
      EXPECT_EQ(handed.size(), test.isPrice ? 1u : 0u) << "the order handed to the host";

      const std::vector<std::string> errors = TakeErrors();
      if (test.isPrice) {
        EXPECT_THAT(errors, testing::IsEmpty());
      } else {
        // One error for the catalogue and one for the order, in that order, each naming the field
        // at fault.
        EXPECT_THAT(errors,
                    ElementsAre(testing::AllOf(HasSubstr("Order.GetList: refused the product 1"), HasSubstr(field)),
                                testing::AllOf(HasSubstr("Order.CreateOrder: refused the order"), HasSubstr(field))));
      }
    }
  }
}

// The whole game against the real services, which offer a new tip template as a patch.
class PatchTest : public Drive::ScenarioTest {
 protected:
  static constexpr char kPatch[] = "UI_!_CommonTip";

  void Serve(const JObject& changes) {
    // Overwriting puts the standard settings back, so changes from an earlier call do not pile up.
    fs::copy(TestContentDir() / "services", setup.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path settings = setup.Path() / "services.json";
    // Settings and patch are in place before the services start on them.
    WriteFileAtomically(settings, JObject::OptParse(*ReadFile(settings)).Merge(changes).ToString());
    WriteFileAtomically(setup.Path() / "public/patches" / kPatch, PatchBytes());
    services.emplace(std::vector<std::string>{"--setup", setup.Path()});
    options.ServicesUrl = services->Url();
    // The game is opened again to take up the new address.
    Reopen();
    driver->StartPastTutorial();
  }
  static std::string PatchBytes() {
    // The built-in tip has no element called Patched, so seeing it proves that the patch is in
    // use.
    return Bundle::Pack({{"CommonTip.xml", R"(
      <CommonTip CanvasGroup="."><CanvasGroup/><Text id="Content"/><Text name="Patched" text="New"/></CommonTip>)"}});
  }
  void ServePatch(const std::string& name, const JObject& entry) {
    Serve({{"patches", JObject{{"PatchVersion", 1}, {"Patches", JObject{{name, entry}}}}}});
  }

  // The listener lives for one check, so that no game outlives it.
  std::vector<std::string> Update(int versionCode = 100) {
    Updater updater;
    updater.Check(versionCode);
    EXPECT_TRUE(RunUntilHeard([&] { return updater.IsOver(); }));
    return updater.Heard;
  }
  bool ShowsPatchedTip() {
    // The restart drops a template that is already loaded; the tip then opens from what is on
    // disk.
    Play("restart\nopen CommonTip");
    return IsShown("CommonTip/Patched");
  }

  TempDir setup;
  std::optional<Services::RunningServices> services;
};

TEST_F(PatchTest, APatchIsDownloadedSurvivesARestartIsMendedAndGoesWithItsVersion) {
  ServePatch(kPatch, {{"Version", 1}});
  EXPECT_FALSE(ShowsPatchedTip());
  EXPECT_THAT(Update(), ElementsAre("downloaded", "pass"));
  EXPECT_TRUE(ShowsPatchedTip());
  // With the patch in place and intact there is nothing to fetch.
  EXPECT_THAT(Update(), ElementsAre("pass"));

  WriteFileAtomically(ResManager::DownloadDir() / kPatch, "spoiled");
  // The damaged file is noticed first and then fetched again.
  EXPECT_THAT(Update(), ElementsAre("spoiled", "downloaded", "pass"));
  WriteFileAtomically(ResManager::DownloadDir() / UpdateManager::INDEX_FILE_NAME, "unreadable");
  // Without a readable index the patch counts as not installed, so it is fetched without a report
  // of damage.
  EXPECT_THAT(Update(), ElementsAre("downloaded", "pass"));
  EXPECT_TRUE(ShowsPatchedTip());

  // Patches belong to the package version they were made for. Starting with 101 drops those of
  // 100, with no check needed.
  UpdateManager::Ins()->Init(101, true);
  EXPECT_FALSE(ShowsPatchedTip());
}

// A service may write its digests in capitals. The download and the check of what is already here both take them.
TEST_F(PatchTest, ADigestMatchesInEitherLetterCase) {
  const std::string digest = MD5Util::GetMD5(PatchBytes());
  std::string capitals = digest;
  std::ranges::transform(capitals, capitals.begin(), [](char c) { return c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c; });
  // A digest without any letter would be the same in both cases and prove nothing.
  ASSERT_NE(capitals, digest);
  for (const std::string& served : {capitals, digest}) {
    // Each round starts without the patch, so the first check has to download it.
    fs::remove_all(ResManager::DownloadDir());
    ServePatch(kPatch, {{"Version", 1}, {"MD5", served}});
    EXPECT_THAT(Update(), ElementsAre("downloaded", "pass")) << served;
    EXPECT_THAT(Update(), ElementsAre("pass")) << served << ": the patch on disk is intact";
  }
}

TEST_F(PatchTest, AWrongDigestOrAnEscapingNameWritesNothing) {
  // The first name is an ordinary one, so only its digest can be refused. The others are not plain
  // file names for a patch, and the message has to name each.
  for (const char* name : {kPatch, "../prefs.db", "a\\b", ".patchIndex"}) {
    ServePatch(name, {{"Version", 1}, {"MD5", "00"}});
    EXPECT_THAT(Update(), ElementsAre(testing::AllOf(StartsWith("failed: "), HasSubstr(name))));
    // Nothing is left behind, not even a part of the download.
    EXPECT_TRUE(fs::is_empty(ResManager::DownloadDir()));
  }
}

TEST_F(PatchTest, ANewPackageOpensItsAddressButNothingExceptAWebAddress) {
  std::vector<std::string> opened;
  for (const char* url : {"https://example.org/game", "file:///etc/passwd"}) {
    // Version 101 is above the 100 that Update passes, so a new package is found both times.
    Serve({{"package", JObject{{"Version", 101}, {"URL", url}}}});
    // Replaces the real opener, notes the address and reports success.
    SetUrlOpener([&](const std::string& address) { return opened.push_back(address), true; });
    Update();
  }
  // The file address goes the same way through the update but never reaches the opener.
  EXPECT_THAT(opened, ElementsAre("https://example.org/game"));
}

}  // namespace
}  // namespace VorqPlugin

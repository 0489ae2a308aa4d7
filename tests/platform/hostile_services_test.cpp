// Services on loopback that answer as a broken or hostile network would. Whatever they send, the game keeps its
// memory, its start and the player's balances.
#include <zlib.h>

#include <fstream>

#include "client/defines.h"
#include "client/player/player_module.h"
#include "engine/core/utf8.h"
#include "engine/net/url_opener.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "framework/game_centre/vorq_game_center.h"
#include "framework/resources/u_resources.h"
#include "framework/update/http_manager.h"
#include "framework/update/update_manager.h"
#include "framework/util/outside_text.h"
#include "framework/util/qr_generator.h"
#include "platform/account/bv_pass_login.h"
#include "platform/account/login_module.h"
#include "platform/adverts/ads_module.h"
#include "platform/adverts/brivo_ads.h"
#include "platform/purchases/iap_module.h"
#include "support/client_test.h"
#include "support/scenario_test.h"
#include "support/services.h"

namespace GameClient {
namespace {

using namespace testing;

// What a normal run may add to the peak of its memory while it handles one of these. Under ASan the resident size
// also holds up to 256 MB of freed blocks in quarantine, however little is alive; each fault here took several times
// that.
#ifdef __SANITIZE_ADDRESS__
constexpr long kSpareKilobytes = 300 << 10;
#else
constexpr long kSpareKilobytes = 48 << 10;
#endif

// The peak resident memory since the last call, in kilobytes.
long TakePeakKilobytes() {
  std::ifstream status("/proc/self/status");
  long peak = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) peak = std::stol(line.substr(6));
  }
  std::ofstream("/proc/self/clear_refs") << "5";  // starts the peak again from the memory in use
  return peak;
}

using Services::CannedReply;

CannedReply Json(const JObject& json) { return {.Body = json.ToString()}; }

class HostileServicesTest : public ClientTest {
 protected:
  void Connect(const std::string& url) {
    options.ServicesUrl = url;
    Restart();
  }

  template <class Answer>
  Answer Await(const std::function<void(std::function<void(const Answer&)>)>& start) {
    const auto answer = std::make_shared<std::optional<Answer>>();
    start([answer](const Answer& given) { answer->emplace(given); });
    EXPECT_TRUE(RunUntilHeard([&] { return answer->has_value(); }));
    return answer->value_or(Answer());
  }

  bool IsLogged(std::string_view part) const {
    return std::ranges::any_of(logLines,
                               [part](const std::string& line) { return line.find(part) != std::string::npos; });
  }

  static BVPassLogin& Pass() { return BVPassLogin::Get(); }
};

TEST_F(HostileServicesTest, APaymentBeyondReasonIsRefusedWholeOnceAndTheOthersAreCredited) {
  JArray payments = JArray::OptParse(R"([
      {"payload": [[1000, 1]], "count": 2147483647},
      {"payload": [[1000, 2000000000], [1001, 5]], "count": 2},
      {"payload": [[1000, 60]], "count": 1}])");
  JArray goods;
  for (int i = 0; i < 600; ++i) goods.Add(JArray::OptParse("[1000, 1]"));
  payments.Add(JObject{{"payload", goods}, {"count", 2}});
  std::atomic<int> questions = 0;
  const Services::CannedServer server([&](const std::string& path) {
    if (path != "/api/order/getpayresult") return Json({{"P", JArray()}});
    ++questions;
    return Json({{"P", payments}});
  });

  const int diamonds = Player().Diamond();
  Connect(server.Url());  // The question is on its way.
  TakePeakKilobytes();
  const long before = TakePeakKilobytes();
  EXPECT_TRUE(RunUntilHeard([&] { return Player().Diamond() != diamonds; }));
  RunRealSeconds(5);  // Time for the game to ask again, were it to, and for the question to arrive.
  EXPECT_LT(TakePeakKilobytes(), before + kSpareKilobytes);
  EXPECT_EQ(Player().Diamond(), diamonds + 60);
  EXPECT_EQ(questions, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("refused"), HasSubstr("2147483647"), HasSubstr("above 100")),
                                        AllOf(HasSubstr("refused"), HasSubstr("overflow")),
                                        AllOf(HasSubstr("refused"), HasSubstr("600 goods 2 times"))));
}

TEST_F(HostileServicesTest, AServicesTextIsCutToATipsLengthWithoutControlsAlsoInTheLog) {
  const std::string huge = "Wrong\npassword\x07\x7f" + std::string(3 << 20, 'x');
  const Services::CannedServer server([&](const std::string& path) {
    if (path.starts_with("/ucenter/")) return Json({{"code", 1}, {"msg", huge}});
    if (path.starts_with("/api/Adv/")) return Json({{"code", 0}, {"msg", huge}});
    return Json({{"E", huge}});
  });
  Connect(server.Url());
  Client::Ins()->Config.Log = true;
  TakeTips();

  Await<HostAnswer>([](auto done) { Pass().Login("ember_1", "secret1", {*Client::Ins(), done}); });
  Await<bool>([](auto done) { Pass().BindCard("张三", "11010519491231002X", {*Client::Ins(), done}); });
  const auto advert = std::make_shared<BrivoAdInfo>(JObject{{"id", 1}, {"type", 1}});
  Await<bool>([&](auto done) { advert->GetReward({*Client::Ins(), done}); });
  const ApiReply redeemed = Await<ApiReply>([](auto done) {
    VorqGameCenter::RequestAPI("Client.UseRedeemCode", {{"code", "EMBER"}}, done);
  });

  const std::string shown = "Wrong password" + std::string(kOutsideTextLength - 14, 'x') + "…";
  EXPECT_THAT(TakeTips(), ElementsAre(shown, shown, shown));
  EXPECT_EQ(redeemed.ApiError, shown);
  EXPECT_THAT(logLines, Contains(HasSubstr("[BVPass] OnLogin: ")));
  for (const std::string& line : logLines) EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
}

// A login, a password or an identity card has no place in the log, short or long, whether the service agrees, refuses
// or answers nonsense, and on the way to the user centre, its QR code and a page that does not open.
TEST_F(HostileServicesTest, NoSecretReachesTheLogWhateverItsLengthOrPath) {
  struct Row {
    const char* label;
    int code;         // 0 for success
    size_t length;    // of each secret
    bool isReadable;  // whether the service's reply is JSON
  };
  const Row rows[] = {{"agreed, short", 0, 6, true},    {"agreed, long", 0, 400, true},
                      {"refused, short", 1, 6, true},   {"refused, long", 1, 400, true},
                      {"nonsense, short", 0, 6, false}, {"nonsense, long", 0, 400, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const auto secret = [&](char kind) { return kind + std::string(row.length - 1, static_cast<char>(kind | 0x20)); };
    const std::string token = secret('T'), password = secret('P'), card = secret('C'), name = secret('N');
    const JObject data{{"username", "ember_1"}, {"password", password}, {"token", token},
                       {"open_id", "o"},        {"cardname", name},     {"cardid", card}};
    const JObject reply{{"code", row.code}, {"msg", "m"}, {"data", data}};
    const std::string body = row.isReadable ? reply.ToString() : "<" + reply.ToString();
    const Services::CannedServer server([&](const std::string&) { return CannedReply{.Body = body}; });
    Connect(server.Url());
    Client::Ins()->Config.Log = true;
    logLines.clear();

    Await<HostAnswer>([&](auto done) { Pass().Login("ember_1", password, {*Client::Ins(), done}); });
    Await<bool>([&](auto done) { Pass().BindCard(name, card, {*Client::Ins(), done}); });
    Pass().Token = token;
    SetUrlOpener([](const std::string&) { return true; });
    Client::Ins()->Login->OpenUserCenter();
    OpenUrl("https://" + std::string(row.length, 'a') + ".example.org/?token=" + token);
    OpenUrl("intent://" + std::string(row.length, 'a') + "/?token=" + token);
    Log::Contain("A QR code", [&] { QRGenerator::EncodeString(std::string(8000, 'x') + token); });
    TakeTips();
    TakeErrors();

    EXPECT_THAT(logLines,
                IsSupersetOf({HasSubstr("[BVPass] OnLogin: "), HasSubstr("[BVPass] OpenUserCenter: "),
                              HasSubstr("Opening https://"), HasSubstr("Not opening"), HasSubstr("A QR code: ")}));
    for (const std::string& given : {token, password, card, name}) {
      for (const std::string& line : logLines) {
        EXPECT_THAT(line, AllOf(Not(HasSubstr(given.substr(0, 6))), Not(HasSubstr(given.substr(given.size() - 6)))));
      }
    }
  }
}

TEST_F(HostileServicesTest, AReplyPastItsKindsLimitFailsAsTooLargeWithoutBeingRead) {
  constexpr size_t kBody = size_t{200} << 20;
  const Services::StreamingServer stated(kBody, true);
  const Services::StreamingServer unstated(kBody, false);

  for (const std::string& url : {stated.Url(), unstated.Url()}) {
    SCOPED_TRACE(url);
    Connect(url);
    TakePeakKilobytes();
    const long before = TakePeakKilobytes();
    const ApiReply reply = Await<ApiReply>([](auto done) {
      VorqGameCenter::RequestAPI("Client.UseRedeemCode", {{"code", "EMBER"}}, done);
    });
    EXPECT_THAT(reply.NetError, Optional(StartsWith("Too large: over 4194304 bytes")));
    EXPECT_FALSE(Await<HostAnswer>([](auto done) { Pass().Login("ember_1", "secret1", {*Client::Ins(), done}); }));
    const auto picture = UResources::LoadAsset(dataDir.Path() / "pictures", url + "/a.png");
    EXPECT_THAT(picture->Error(), StartsWith("Too large: over 8388608 bytes"));
    TakeErrors();
    EXPECT_LT(TakePeakKilobytes(), before + kSpareKilobytes);
  }
}

// A PNG of one bit a pixel, which takes little room to send and a lot to decode.
std::string BlankPng(uint32_t width, uint32_t height) {
  const auto chunk = [](std::string_view type, const std::string& data) {
    std::string bytes;
    for (const uint32_t word : {static_cast<uint32_t>(data.size())}) {
      for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(word >> shift);
    }
    const std::string body = std::string(type) + data;
    uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    bytes += body;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(crc >> shift);
    return bytes;
  };
  const auto big = [](uint32_t value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    return bytes;
  };
  const std::string rows(static_cast<size_t>((width + 7) / 8 + 1) * height, '\0');
  std::string packed(compressBound(rows.size()), '\0');
  uLongf size = packed.size();
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size());
  packed.resize(size);
  const std::string header = big(width) + big(height) + std::string("\x01\x00\x00\x00\x00", 5);
  return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

// The segments before a JPEG's frame, with a fill byte, and no picture after it.
std::string JpegHeader(uint16_t width, uint16_t height) {
  const auto word = [](uint16_t value) { return std::string{static_cast<char>(value >> 8), static_cast<char>(value)}; };
  return std::string("\xff\xd8\xff\xe0", 4) + word(16) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14) +
         std::string("\xff\xff\xc0", 3) + word(17) + "\x08" + word(height) + word(width) + std::string(10, '\x01');
}

TEST_F(HostileServicesTest, AnAdvertsPictureLargerThanTheDialogUsesIsRefusedBeforeItIsDecoded) {
  EXPECT_EQ(Bitmap::MeasureHeader(JpegHeader(640, 480)), std::pair(640, 480));
  EXPECT_EQ(Bitmap::MeasureHeader(BlankPng(30, 20)), std::pair(30, 20));
  const std::map<std::string, std::string> pictures{{"/wide.png", BlankPng(16000, 16000)},
                                                    {"/tall.png", BlankPng(300, 3000)},
                                                    {"/many.png", BlankPng(2048, 2048)},
                                                    {"/wide.jpg", JpegHeader(16000, 16000)},
                                                    {"/fits.png", BlankPng(810, 540)}};
  const Services::CannedServer server(
      [&](const std::string& path) { return CannedReply{.Body = pictures.at(path), .Type = "image/png"}; });
  Connect(server.Url());

  TakePeakKilobytes();
  const long before = TakePeakKilobytes();
  for (const auto& [path, bytes] : pictures) {
    SCOPED_TRACE(path);
    const auto advert = std::make_shared<BrivoAdInfo>(
        JObject{{"id", 1}, {"type", 1}, {"url", "https://example.org"}, {"img", server.Url() + path}});
    advert->LoadADTexture();
    EXPECT_EQ(advert->ADTexture != nullptr, path == "/fits.png");
    EXPECT_EQ(advert->QRCodeTexture != nullptr, path == "/fits.png");
  }
  EXPECT_LT(TakePeakKilobytes(), before + kSpareKilobytes);
  EXPECT_THAT(logLines, Contains(HasSubstr("16000 x 16000 is larger than 2048")).Times(2));
}

TEST_F(HostileServicesTest, ARewardThatSucceedsWithoutAValueSpendsTheAdvertQuietly) {
  const Services::CannedServer server([](const std::string&) { return Json({{"code", 1}, {"data", JObject()}}); });
  Connect(server.Url());
  const auto advert = std::make_shared<BrivoAdInfo>(JObject{{"id", 1}, {"type", 1}});
  EXPECT_FALSE(Await<bool>([&](auto done) { advert->GetReward({*Client::Ins(), done}); }));
  EXPECT_TRUE(advert->IsRewarded);
  EXPECT_THAT(TakeTips(), IsEmpty());
}

TEST_F(HostileServicesTest, TelevisionModeOfflineSendsNothingAndFindsNoFault) {
  Connect("");
  Client::Ins()->Config.TVMode = true;
  Client::Ins()->Ads->Ready();
  RunSeconds(2);
  EXPECT_FALSE(Client::Ins()->Ads->BrivoAdInfo());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(HostileServicesTest, ACatalogueOfMoreProductsThanTheShopSellsIsRefusedWhole) {
  const auto catalogue = [](int products) {
    std::string body = R"({"P":[)";
    for (int id = 0; id < products; ++id) {
      body += fmt::format(
          R"({{"id":{},"name":"","payload":[[1000,1]],"info":{{}},"usPrice":1,"cnPrice":1,"order":1}},)", id);
    }
    body.back() = ']';
    return body + "}";
  };
  const struct {
    int products;
    size_t shown;
  } cases[] = {{100, 100}, {101, 0}, {45000, 0}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.products);
    const std::string body = catalogue(given.products);
    const Services::CannedServer server([&](const std::string& path) {
      return path == "/api/order/getlist" ? CannedReply{.Body = body} : Json({{"P", JArray()}});
    });
    logLines.clear();
    Connect(server.Url());
    // The start asks for the catalogue too: its answer must be in before the question of the test.
    EXPECT_TRUE(RunUntilHeard([&] { return !Client::Ins()->IAP->GetProductList().empty() || IsLogged("refused"); }));
    TakeErrors();
    Await<bool>([](auto done) { Client::Ins()->IAP->UpdateProducts({*Client::Ins(), [done] { done(true); }}); });
    EXPECT_EQ(Client::Ins()->IAP->GetProductList().size(), given.shown);
    if (given.shown > 0) continue;
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Order.GetList: refused the catalogue"),
                                  HasSubstr(fmt::format("{} products are more than 100", given.products)))));
  }
}

TEST_F(HostileServicesTest, AnAddressFromAServiceIsLoggedOnlyInAReadableStart) {
  const std::string huge(3 << 20, 'a');
  const struct {
    std::string url;
    const char* logged;
  } cases[] = {
      {"https://example.com/" + huge + "?who=me", "Opening https://example.com/aaa"},
      {"javascript:\x1b[2J" + huge, "Not opening \"javascript:[2Jaaa"},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.logged);
    const Services::CannedServer server([&](const std::string& path) {
      return Json({{"P", path == "/api/update/check" ? JToken(JObject{{"Type", 1}, {"URL", given.url}}) : JArray()}});
    });
    Connect(server.Url());
    struct Updater : Tracked, IUpdateListener {
      void OnFindMainUpdate(const std::string&) override { UpdateManager::Ins()->GoToMainUpdate(); }
    } updater;
    UpdateManager::Ins()->Init(100, true);
    UpdateManager::Ins()->CheckUpdate(VorqGameCenter::CheckUpdateURL(), {}, &updater);
    EXPECT_TRUE(RunUntilHeard([&] { return IsLogged(given.logged); }));
    for (const std::string& line : logLines) {
      EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
      EXPECT_THAT(line, Not(HasSubstr("\x1b")));
    }
    TakeErrors();
  }
}

}  // namespace
}  // namespace GameClient

namespace UI {
namespace {

using namespace testing;

class HostileStartTest : public Drive::ScenarioTest {
 protected:
  void StartWithAnAccount(const std::string& url) {
    options.ServicesUrl = url;
    Reopen();
    Play("set BVPass_Username ember_1\nset BVPass_Password secret1");
    driver->Start();
  }

  static bool HasStarted() { return Client::IsInited() && Scenes::Current() == Defines::GameScene; }
};

TEST_F(HostileStartTest, ASilentAccountServiceDoesNotHoldTheStartAndALateLoginIsStillHeard) {
  constexpr float kShortestLoadingBar = 2;
  const Services::SilentServer silent;
  StartWithAnAccount(silent.Url());
  EXPECT_TRUE(driver->RunUntil(HasStarted, kShortestLoadingBar));
  constexpr float kLongestLoadingBar = 3.7f;
  EXPECT_TRUE(driver->RunUntil([this] { return !IsShown("Loading/Title"); }, kLongestLoadingBar));
  EXPECT_FALSE(Client::Ins()->Login->LoginData);

  // A login that answers after start-up is taken as ever: an account without a card is asked for it.
  Services::Gate afterStart;
  const Services::CannedServer late([&](const std::string&) {
    afterStart.Pass();
    const JObject data{{"username", "ember_1"}, {"open_id", "o"}, {"token", "t"}, {"id_card", false}};
    return Services::CannedReply{.Body = JObject{{"code", 0}, {"data", data}}.ToString()};
  });
  StartWithAnAccount(late.Url());
  EXPECT_TRUE(driver->RunUntil(HasStarted, kShortestLoadingBar));
  EXPECT_FALSE(IsShown("BindCard"));
  afterStart.Open();
  EXPECT_TRUE(AwaitShown("BindCard"));
  EXPECT_EQ(Client::Ins()->Login->LoginData.value()["openid"].AsString(), "o");
}

// A code's reward beyond reason, of too many pairs or of amounts past a balance, is refused whole.
TEST_F(HostileStartTest, ACodesRewardBeyondReasonIsRefusedWholeAndTheDialogStays) {
  const auto pairs = [](int count, const char* pair) {
    JArray rewards;
    for (int i = 0; i < count; ++i) rewards.Add(JArray::OptParse(pair));
    return rewards;
  };
  struct Case {
    const char* name;
    JArray rewards;
    const char* refusal;  // in the log line, or none when it is credited
  };
  const Case cases[] = {
      {"at the bound", pairs(100, R"(["coin", 1])"), nullptr},
      {"one pair past it", pairs(101, R"(["diamond", 1])"), "101 pairs are more than 100"},
      {"a flood", pairs(250000, R"(["diamond", 1])"), "250000 pairs are more than 100"},
      {"diamonds past a balance", JArray::OptParse(R"([["diamond", 2000000000], ["diamond", 2000000000]])"),
       "overflow a balance"},
      {"coins past a balance", JArray::OptParse(R"([["diamond", 5], ["coin", 2147483647], ["coin", 1]])"),
       "overflow a balance"},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.name);
    const Services::CannedServer server([&](const std::string& path) {
      const JArray payload = path == "/api/client/useredeemcode" ? given.rewards : JArray();
      return Services::CannedReply{.Body = JObject{{"P", payload}}.ToString()};
    });
    options.ServicesUrl = server.Url();
    Reopen();
    driver->StartPastTutorial();
    PlayerModule& player = *Client::Ins()->Player;
    const int coins = player.Coin();
    const int diamonds = player.Diamond();
    Play("tap Settings\nwait 0.4\ntap Redeem\nwait 0.4\ntap Code\ntype ANY\ntap OK");
    EXPECT_TRUE(AwaitShown("CommonTip"));
    const std::string tip = TextAt("CommonTip");
    Play("wait 2");
    if (given.refusal == nullptr) {
      EXPECT_EQ(player.Coin(), coins + 100);
      EXPECT_FALSE(IsShown("RedeemCodeDialog"));
      EXPECT_THAT(TakeErrors(), IsEmpty());
      continue;
    }
    EXPECT_EQ(player.Coin(), coins);
    EXPECT_EQ(player.Diamond(), diamonds);
    EXPECT_TRUE(IsShown("RedeemCodeDialog"));
    EXPECT_THAT(tip, HasSubstr("nothing was given"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Client.UseRedeemCode: refused"), HasSubstr(given.refusal))));
  }
}

}  // namespace
}  // namespace UI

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
#include "platform/native/native_module.h"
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
// That is 48 MB, less than a quarter of the 200 MB body used below, so a client that held such a
// reply whole would fail the check.
constexpr long kSpareKilobytes = 48 << 10;
#endif

// The peak resident memory since the last call, in kilobytes.
long TakePeakKilobytes() {
  std::ifstream status("/proc/self/status");
  long peak = 0;
  for (std::string line; std::getline(status, line);) {
    // The number starts after the six characters of the label; stol skips the blanks before it and
    // stops at the unit. Without such a line the result is 0.
    if (line.starts_with("VmHWM:")) peak = std::stol(line.substr(6));
  }
  std::ofstream("/proc/self/clear_refs") << "5";  // starts the peak again from the memory in use
  return peak;
}

using Services::CannedReply;

CannedReply Json(const JObject& json) { return {.Body = json.ToString()}; }

// Runs the client against a server that each test sets up first: Connect restarts the game with
// the server's address, Await turns a request with a callback into a plain result, and the log
// lines and errors gathered by the base class tell what the game made of the reply.
class HostileServicesTest : public ClientTest {
 protected:
  void Connect(const std::string& url) {
    // Set before the restart, since start-up already sends requests there. An empty address runs
    // the game without services.
    options.ServicesUrl = url;
    Restart();
  }

  // Starts a request and runs the game until its callback is heard. If none comes, the test is
  // marked as failed and goes on with a default answer.
  template <class Answer>
  Answer Await(const std::function<void(std::function<void(const Answer&)>)>& start) {
    // Shared with the callback, which may still fire after this function has given up and
    // returned.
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

  // Filled in by the last test before it runs a case, because its table of cases is built before
  // any server has an address.
  std::string serverUrl;
};

using Clock = std::chrono::steady_clock;

TEST_F(HostileServicesTest, APaymentBeyondReasonIsRefusedWholeOnceAndTheOthersAreCredited) {
  // The first payment has too high a count. The second comes to 2 x 2000000000, more than an int
  // holds, and loses its other goods with it. The third is sound and gives 60. The one added below
  // has 600 goods, given 2 times.
  JArray payments = JArray::OptParse(R"([
      {"payload": [[1000, 1]], "count": 2147483647},
      {"payload": [[1000, 2000000000], [1001, 5]], "count": 2},
      {"payload": [[1000, 60]], "count": 1}])");
  JArray goods;
  for (int i = 0; i < 600; ++i) goods.Add(JArray::OptParse("[1000, 1]"));
  payments.Add(JObject{{"payload", goods}, {"count", 2}});
  payments.ReadWhole();  // the server's thread writes it
  // Atomic, as the server's thread counts while the test's thread reads.
  std::atomic<int> questions = 0;
  const Services::CannedServer server([&](const std::string& path) {
    if (path != "/api/order/getpayresult") return Json({{"P", JArray()}});
    ++questions;
    return Json({{"P", payments}});
  });

  const int diamonds = Player().Diamond();
  Connect(server.Url());  // The question is on its way.
  // The first call starts the peak afresh and its result is dropped; the second gives the peak
  // since then as the baseline and starts it again.
  TakePeakKilobytes();
  const long before = TakePeakKilobytes();
  EXPECT_TRUE(RunUntilHeard([&] { return Player().Diamond() != diamonds; }));
  RunRealSeconds(5);  // Time for the game to ask again, were it to, and for the question to arrive.
  EXPECT_LT(TakePeakKilobytes(), before + kSpareKilobytes);
  // Exactly 60: nothing of a refused payment was credited, not even goods that would have fitted.
  EXPECT_EQ(Player().Diamond(), diamonds + 60);
  // Refusing a payment must not make the game ask for the payments again, or it would be refused
  // over and over.
  EXPECT_EQ(questions, 1);
  // One error for each refused payment, in the order of the reply.
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("refused"), HasSubstr("2147483647"), HasSubstr("above 100")),
                                        AllOf(HasSubstr("refused"), HasSubstr("overflow")),
                                        AllOf(HasSubstr("refused"), HasSubstr("600 goods 2 times"))));
}

TEST_F(HostileServicesTest, AServicesTextIsCutToATipsLengthWithoutControlsAlsoInTheLog) {
  // Three megabytes after a line break, a bell and a delete character, so both the cleaning and
  // the cutting have work to do.
  const std::string huge = "Wrong\npassword\x07\x7f" + std::string(3 << 20, 'x');
  const Services::CannedServer server([&](const std::string& path) {
    // The services disagree on codes: here 0 is success and 1 a refusal, while for adverts 1 is
    // success and 0 a failure. Each reply is therefore a refusal of its own service.
    if (path.starts_with("/ucenter/")) return Json({{"code", 1}, {"msg", huge}});
    if (path.starts_with("/api/Adv/")) return Json({{"code", 0}, {"msg", huge}});
    return Json({{"E", huge}});
  });
  Connect(server.Url());
  Client::Ins()->Config.Log = true;
  // Discards the tips of start-up, so that exactly three are left to count below.
  TakeTips();

  Await<HostAnswer>([](auto done) { Pass().Login("ember_1", "secret1", {*Client::Ins(), done}); });
  Await<bool>([](auto done) { Pass().BindCard("张三", "11010519491231002X", {*Client::Ins(), done}); });
  const auto advert = std::make_shared<BrivoAdInfo>(JObject{{"id", 1}, {"type", 1}});
  Await<bool>([&](auto done) { advert->GetReward({*Client::Ins(), done}); });
  const ApiReply redeemed = Await<ApiReply>([](auto done) {
    VorqGameCenter::RequestAPI("Client.UseRedeemCode", {{"code", "EMBER"}}, {*Client::Ins(), done});
  });

  // The line break becomes a space and the two controls vanish, which leaves the 14 characters of
  // "Wrong password"; filler takes up the rest of the length, and the ellipsis comes on top of it.
  const std::string shown = "Wrong password" + std::string(kOutsideTextLength - 14, 'x') + "…";
  // Login, card and advert each show a tip; the redeemed code hands its text back in the reply
  // instead.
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
    // A capital followed by the same letter in lower case, made by setting bit 0x20: 'T' with
    // length 6 gives "Tttttt". The four secrets thus differ from one another, and both head and
    // tail can be searched for.
    const auto secret = [&](char kind) { return kind + std::string(row.length - 1, static_cast<char>(kind | 0x20)); };
    const std::string token = secret('T'), password = secret('P'), card = secret('C'), name = secret('N');
    const JObject data{{"username", "ember_1"}, {"password", password}, {"token", token},
                       {"open_id", "o"},        {"cardname", name},     {"cardid", card}};
    const JObject reply{{"code", row.code}, {"msg", "m"}, {"data", data}};
    // One character in front spoils the JSON but leaves all the secrets in the body, where a log
    // of unreadable replies would show them.
    const std::string body = row.isReadable ? reply.ToString() : "<" + reply.ToString();
    const Services::CannedServer server([&](const std::string&) { return CannedReply{.Body = body}; });
    Connect(server.Url());
    Client::Ins()->Config.Log = true;
    // Only what is logged from here on is judged.
    logLines.clear();

    Await<HostAnswer>([&](auto done) { Pass().Login("ember_1", password, {*Client::Ins(), done}); });
    Await<bool>([&](auto done) { Pass().BindCard(name, card, {*Client::Ins(), done}); });
    // Set by hand, so that the rows whose login fails also have a token to put into the user
    // centre's address.
    Pass().Token = token;
    // Claims success without opening anything.
    SetUrlOpener([](const std::string&) { return true; });
    Client::Ins()->Login->OpenUserCenter();
    // The length of the host's name moves the token: near the start of the address in the short
    // rows, and hundreds of characters into it in the long ones.
    OpenUrl("https://" + std::string(row.length, 'a') + ".example.org/?token=" + token);
    // A scheme that is refused, so the line about not opening an address is tested too.
    OpenUrl("intent://" + std::string(row.length, 'a') + "/?token=" + token);
    // A QR code takes at most 2953 bytes of such text, so encoding fails, and the failure is
    // logged without what was to be encoded.
    Log::Contain("A QR code", [&] { QRGenerator::EncodeString(std::string(8000, 'x') + token); });
    TakeTips();
    TakeErrors();

    // Shows first that each path did log something; otherwise the search below would also pass on
    // an empty log.
    EXPECT_THAT(logLines,
                IsSupersetOf({HasSubstr("[BVPass] OnLogin: "), HasSubstr("[BVPass] OpenUserCenter: "),
                              HasSubstr("Opening https://"), HasSubstr("Not opening"), HasSubstr("A QR code: ")}));
    for (const std::string& given : {token, password, card, name}) {
      for (const std::string& line : logLines) {
        // Looks for the first and last six characters, as a shortened line could hold one end of a
        // secret without the whole.
        EXPECT_THAT(line, AllOf(Not(HasSubstr(given.substr(0, 6))), Not(HasSubstr(given.substr(given.size() - 6)))));
      }
    }
  }
}

TEST_F(HostileServicesTest, AReplyPastItsKindsLimitFailsAsTooLargeWithoutBeingRead) {
  // 200 MB, far past both limits below and the spare memory of a normal run.
  constexpr size_t kBody = size_t{200} << 20;
  const Services::StreamingServer stated(kBody, true);
  // This server does not announce its size, so the limit must hold while bytes arrive and not just
  // against a stated length.
  const Services::StreamingServer unstated(kBody, false);

  for (const std::string& url : {stated.Url(), unstated.Url()}) {
    SCOPED_TRACE(url);
    Connect(url);
    TakePeakKilobytes();
    const long before = TakePeakKilobytes();
    const ApiReply reply = Await<ApiReply>([](auto done) {
      VorqGameCenter::RequestAPI("Client.UseRedeemCode", {{"code", "EMBER"}}, {*Client::Ins(), done});
    });
    // Each kind of reply has its own limit: 4 << 20 = 4194304 bytes for an API answer, and 8 << 20
    // = 8388608 for a picture.
    EXPECT_THAT(reply.NetError, Optional(StartsWith("Too large: over 4194304 bytes")));
    EXPECT_FALSE(Await<HostAnswer>([](auto done) { Pass().Login("ember_1", "secret1", {*Client::Ins(), done}); }));
    const auto picture = UResources::LoadAsset(dataDir.Path() / "pictures", url + "/a.png");
    EXPECT_THAT(picture->Error(), StartsWith("Too large: over 8388608 bytes"));
    TakeErrors();
    EXPECT_LT(TakePeakKilobytes(), before + kSpareKilobytes);
  }
}

// Highest byte first, as PNG wants its numbers; the cast keeps the low eight bits of each shift.
// 810 is 0x32A and becomes 00 00 03 2A.
std::string BigEndian(uint32_t value) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
  return bytes;
}

// The length counts the data alone, while the checksum covers the type and the data. A decoder
// would reject the chunk if either were taken over the wrong part.
std::string PngChunk(std::string_view type, const std::string& data) {
  const std::string body = std::string(type) + data;
  return BigEndian(data.size()) + body + BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string Deflated(const std::string& bytes) {
  // Room for the worst case, so that compress cannot run out of it; the string is cut to the real
  // size afterwards.
  std::string packed(compressBound(bytes.size()), '\0');
  uLongf size = packed.size();
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  packed.resize(size);
  return packed;
}

// A PNG of one bit a pixel, which takes little room to send and a lot to decode. `extra` goes before the pixels.
std::string BlankPng(uint32_t width, uint32_t height, const std::string& extra = "") {
  // Each row is its bits rounded up to bytes, plus one filter byte in front. A width of 810 takes
  // 102 + 1 = 103 bytes, and 540 such rows make 55,620.
  const std::string rows(static_cast<size_t>((width + 7) / 8 + 1) * height, '\0');
  // One bit a pixel, grey, not interlaced. The length of 5 is given because the string would
  // otherwise end at its first zero byte.
  const std::string header = BigEndian(width) + BigEndian(height) + std::string("\x01\x00\x00\x00\x00", 5);
  return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + extra + PngChunk("IDAT", Deflated(rows)) +
         PngChunk("IEND", "");
}

// A grey progressive JPEG of 2048 x 1024 whose scans after the first each end every block at once: a few bytes a
// scan, and a pass over the whole picture for the decoder.
std::string ProgressiveJpeg(int scans) {
  const auto segment = [](uint8_t marker, const std::string& data) {
    // A segment's length includes its own two bytes, but not the marker.
    const size_t length = data.size() + 2;
    return std::string{'\xff', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)} +
           data;
  };
  // Table 0 with all 64 steps at 1.
  const std::string quantisation = std::string(1, '\0') + std::string(64, '\x01');
  const std::string frame("\x08\x04\x00\x08\x00\x01\x01\x11\x00", 9);  // 1024 high, 2048 wide, one component
  // One code of one bit in each table: a DC difference of nothing, and a run of 2^14 blocks that end at once.
  const std::string tables = std::string("\x00\x01", 2) + std::string(15, '\0') + '\0' + std::string("\x10\x01", 2) +
                             std::string(15, '\0') + '\xe0';
  std::string jpeg =
      std::string("\xff\xd8", 2) + segment(0xdb, quantisation) + segment(0xc2, frame) + segment(0xc4, tables);
  // Blocks are 8 x 8 pixels: 2048 / 8 = 256 across and 1024 / 8 = 128 down, 32,768 in all.
  constexpr size_t kBlocks = 256 * 128;
  // The first scan holds the DC values, one zero bit for each block, so 32,768 / 8 = 4096 zero
  // bytes.
  jpeg += segment(0xda, std::string("\x01\x01\x00\x00\x00\x00", 6)) + std::string(kBlocks / 8, '\0');
  // Later scans cover coefficients 1 to 63. A run is a code of one bit and 14 more bits, all zero,
  // and ends 16,384 blocks. Two runs cover the picture in 30 bits, and two one-bits fill the last
  // byte, hence the 3.
  const std::string ending =
      segment(0xda, std::string("\x01\x01\x00\x01\x3f\x00", 6)) + std::string("\x00\x00\x00\x03", 4);
  // Starts at 1 because the DC scan above is the first.
  for (int scan = 1; scan < scans; ++scan) jpeg += ending;
  return jpeg + "\xff\xd9";
}

// The segments before a JPEG's frame, with a fill byte, and no picture after it.
std::string JpegHeader(uint16_t width, uint16_t height) {
  // JPEG also puts the high byte first.
  const auto word = [](uint16_t value) { return std::string{static_cast<char>(value >> 8), static_cast<char>(value)}; };
  // The lengths include their own two bytes: 14 + 2 = 16 for the JFIF segment, and 2 + 1 + 2 + 2 +
  // 10 = 17 for the frame. The first of the two 0xff bytes before 0xc0 is the fill byte, and the
  // height stands before the width.
  return std::string("\xff\xd8\xff\xe0", 4) + word(16) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14) +
         std::string("\xff\xff\xc0", 3) + word(17) + "\x08" + word(height) + word(width) + std::string(10, '\x01');
}

TEST_F(HostileServicesTest, AnAdvertsPictureLargerThanTheDialogUsesIsRefusedBeforeItIsDecoded) {
  // The sizes must come from the header alone, since this JPEG has no picture to decode.
  EXPECT_EQ(Bitmap::MeasureHeader(JpegHeader(640, 480)), std::pair(640, 480));
  EXPECT_EQ(Bitmap::MeasureHeader(BlankPng(30, 20)), std::pair(30, 20));
  // Three pictures have a side over 2048. The fourth is exactly 2048 on both sides and is refused
  // all the same, for having too many pixels. The last one is of a size the dialog uses.
  const std::map<std::string, std::string> pictures{{"/wide.png", BlankPng(16000, 16000)},
                                                    {"/tall.png", BlankPng(300, 3000)},
                                                    {"/many.png", BlankPng(2048, 2048)},
                                                    {"/wide.jpg", JpegHeader(16000, 16000)},
                                                    {"/fits.png", BlankPng(810, 540)}};
  // The JPEG goes out as image/png too; its size is still read, so the bytes decide and not the
  // stated type.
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
    // A refused picture takes the QR code with it: the advert has both or neither.
    EXPECT_EQ(advert->QRCodeTexture != nullptr, path == "/fits.png");
  }
  EXPECT_LT(TakePeakKilobytes(), before + kSpareKilobytes);
  // Two times for the PNG and the JPEG of that size; the other refusals name other sizes.
  EXPECT_THAT(logLines, Contains(HasSubstr("16000 x 16000 is larger than 2048")).Times(2));
}

TEST_F(HostileServicesTest, ARewardThatSucceedsWithoutAValueSpendsTheAdvertQuietly) {
  // Code 1 is success here, but the data lacks the value of the reward.
  const Services::CannedServer server([](const std::string&) { return Json({{"code", 1}, {"data", JObject()}}); });
  Connect(server.Url());
  const auto advert = std::make_shared<BrivoAdInfo>(JObject{{"id", 1}, {"type", 1}});
  EXPECT_FALSE(Await<bool>([&](auto done) { advert->GetReward({*Client::Ins(), done}); }));
  // The advert counts as used although nothing was given, so it cannot be asked for its reward
  // again and again.
  EXPECT_TRUE(advert->IsRewarded);
  EXPECT_THAT(TakeTips(), IsEmpty());
}

TEST_F(HostileServicesTest, TelevisionModeOfflineSendsNothingAndFindsNoFault) {
  Connect("");
  Client::Ins()->Config.TVMode = true;
  Client::Ins()->Ads->Ready();
  // Leaves time for any request or timer that television mode might have started.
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
    // Overwrites the comma after the last product with the closing bracket, so the list needs at
    // least one product.
    body.back() = ']';
    return body + "}";
  };
  // 100 is the bound itself and passes. A product comes to eleven values, itself and its payload's
  // included, so 1500 of them make 16,500 and fail on the count of products, while 45,000 go past
  // the 20,000 values allowed to a reply before products are counted.
  const struct {
    int products;
    size_t shown;
    std::string refusal;
  } cases[] = {{100, 100, ""},
               {101, 0, "Order.GetList: refused the catalogue, since its 101 products are more than 100"},
               {1500, 0, "Order.GetList: refused the catalogue, since its 1500 products are more than 100"},
               {45000, 0, "Order.GetList: refused the reply, which is Too large: over 20000 values"}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.products);
    const std::string body = catalogue(given.products);
    const Services::CannedServer server([&](const std::string& path) {
      // Other questions of start-up get an empty list, so that their answers log nothing of their
      // own.
      return path == "/api/order/getlist" ? CannedReply{.Body = body} : Json({{"P", JArray()}});
    });
    logLines.clear();
    Connect(server.Url());
    // The start asks for the catalogue too: its answer must be in before the question of the test.
    EXPECT_TRUE(RunUntilHeard([&] { return !Client::Ins()->IAP->GetProductList().empty() || IsLogged("refused"); }));
    // Drops the refusal from start-up, since the check below expects exactly one.
    TakeErrors();
    // The callback of this call takes no argument, so it is wrapped to give Await a value.
    Await<bool>([](auto done) { Client::Ins()->IAP->UpdateProducts({*Client::Ins(), [done] { done(true); }}); });
    EXPECT_EQ(Client::Ins()->IAP->GetProductList().size(), given.shown);
    if (given.shown > 0) continue;
    EXPECT_THAT(TakeErrors(), ElementsAre(given.refusal));
  }
}

TEST_F(HostileServicesTest, AnAddressFromAServiceIsLoggedOnlyInAReadableStart) {
  // The same three megabytes serve both addresses. The query sits behind them, out of reach of a
  // line that keeps just the start.
  const std::string huge(3 << 20, 'a');
  const struct {
    std::string url;
    const char* logged;
  } cases[] = {
      {"https://example.com/" + huge + "?who=me", "Opening https://example.com/aaa"},
      {"javascript:\x1b[2J" + huge, "Not opening \"javascript:aaa"},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.logged);
    const Services::CannedServer server([&](const std::string& path) {
      // Type 1 announces an update of the whole game, which leads to the listener's call below and
      // so to opening the address.
      return Json({{"P", path == "/api/update/check" ? JToken(JObject{{"Type", 1}, {"URL", given.url}}) : JArray()}});
    });
    Connect(server.Url());
    struct Updater : Tracked, IUpdateListener {
      // Goes to the address at once, as a player who accepts the update would.
      void OnFindMainUpdate(const std::string&) override { UpdateManager::Ins()->GoToMainUpdate(); }
    } updater;
    UpdateManager::Ins()->Init(100, true);
    UpdateManager::Ins()->CheckUpdate(VorqGameCenter::CheckUpdateURL(), {}, &updater);
    // In the second case the escape sequence must be gone from the line, so that "javascript:" is
    // followed directly by the letters.
    EXPECT_TRUE(RunUntilHeard([&] { return IsLogged(given.logged); }));
    for (const std::string& line : logLines) {
      EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
      EXPECT_THAT(line, Not(HasSubstr("\x1b")));
    }
    TakeErrors();
  }
}

// A reply well within its size that would cost far more than its size to take in, each against a stand-in that answers
// in that way alone. Whatever comes, the answer costs a small multiple of its size, and one refusal in the log.
TEST_F(HostileServicesTest, AReplyCostsNoMoreThanItsSizeOrItIsRefusedOnce) {
  // Writes the list as text, since the test needs exact sizes: two of "{}" give "[{},{}]".
  const auto many = [](int count, std::string_view item) {
    std::string items;
    for (int i = 0; i < count; ++i) items += std::string(i ? "," : "") + std::string(item);
    return "[" + items + "]";
  };
  const auto payments = [&](int count, int goods) {
    return R"({"P":)" + many(count, R"({"payload":)" + many(goods, "[1000,1]") + R"(,"count":2})") + "}";
  };
  // Mixes direction marks, zero-width characters and terminal escapes into "Wrong code!". The
  // joiner between the two emoji is the one to keep, because it makes a single picture of them;
  // the one after "Wrong" must go.
  const std::string invisible =
      "\u202e\u200b\ufeff\ue000\U000F0000\u2028\u2029\u2066Wrong\u200d code\x1b[2J\x1b[31m!\x1b]0;title\x07 "
      "\U0001F469\u200d\U0001F4BB\x1b]8;;https://example.org\x1b\\";
  // 16 MB of one letter packs to a tiny part of its size; 500 such texts would unpack to about 8
  // GB.
  const std::string text = std::string(16 << 20, 'x');
  std::string chunks;
  const std::string packed = Deflated(text);
  // A keyword, its closing zero, a zero for the method of compression, and then the packed text.
  for (int i = 0; i < 500; ++i) chunks += PngChunk("zTXt", "Comment" + std::string(1, '\0') + '\0' + packed);
  const std::string picture = BlankPng(810, 540, chunks);
  // If the picture were over the limit it would be refused for its size, and the case would say
  // nothing about its texts.
  ASSERT_LT(picture.size(), ReplyLimit::Picture);
  // Puts one sound product before the given ones, to show that refusing those leaves it in the
  // shop.
  const auto catalogue = [](std::string_view prices) {
    return fmt::format(
        R"({{"P":[{{"id":1,"name":"","payload":[[1000,60]],"info":{{}},"usPrice":0.99,"cnPrice":6,"order":1}},{}]}})",
        prices);
  };
  const auto product = [](int id, std::string_view usPrice) {
    return fmt::format(R"({{"id":{},"name":"","payload":[[1000,1]],"info":{{}},"usPrice":{},"cnPrice":6,"order":1}})",
                       id, usPrice);
  };
  // Loads a picture to its end and returns the advert whether or not it got a texture, which is
  // for the caller to check.
  const auto advert = [this](const std::string& url) {
    const auto info =
        std::make_shared<BrivoAdInfo>(JObject{{"id", 1}, {"type", 1}, {"url", "https://example.org"}, {"img", url}});
    EXPECT_TRUE(Await<bool>([&](auto done) { info->LoadADTextureAysnc({*Client::Ins(), [done] { done(true); }}); }));
    return info;
  };

  struct Case {
    const char* name;
    std::string path;  // of the one request answered so; every other gets an empty answer
    Services::CannedReply reply;
    // Runs while the server is up and the client is connected to it; the balance and memory are
    // checked by the loop afterwards.
    std::function<void()> check;
  };
  const Case cases[] = {
      {"payments past those of an answer", "/api/order/getpayresult", {.Body = payments(101, 1)},
       [&] {
         // Start-up asks for the payments by itself, so the case just gives the answer time to
         // arrive.
         RunSeconds(3);
         EXPECT_THAT(TakeErrors(), ElementsAre("Order.GetPayResult: refused the answer, since its 101 payments are "
                                               "more than 100"));
       }},
      {"goods past those of an answer", "/api/order/getpayresult", {.Body = payments(60, 10)},
       [&] {
         RunSeconds(3);
         // 60 payments are within the bound of 100, but 60 x 10 goods given 2 times make 1200,
         // more than the 1000 allowed to one answer.
         EXPECT_THAT(TakeErrors(),
                     ElementsAre("Order.GetPayResult: refused the answer, since its goods are more than 1000"));
       }},
      {"a flood of empty objects", "/api/order/getpayresult", {.Body = R"({"P":)" + many(1390000, "{}") + "}"},
       [&] {
         // At three bytes each the 1,390,000 objects take about 4.17 million bytes, just under the
         // limit of 4,194,304, so the number of values has to stop them and not the size.
         RunSeconds(3);
         EXPECT_THAT(TakeErrors(), ElementsAre("Order.GetPayResult: refused the reply, which is Too large: over "
                                               "20000 values"));
       }},
      {"a configuration of what the game never reads", "/api/report/upload",
       {.Body = JObject{{"P", JObject{{"config", JObject{{"Junk", JArray::OptParse(many(15000, "{}"))},
                                                        {"TypeName", std::string(5000, 'x')},
                                                        {"AdHideTime", JArray::OptParse("[[1, 2]]")}}}}}}
                    .ToString()},
       [&] {
         // Waits for the configuration to arrive, for 1500 frames at most.
         for (int frame = 0; frame < 1500 && !VorqGameCenter::Config()["AdHideTime"].IsValid(); ++frame) RunFrames();
         // One key of three is kept: Junk is dropped without a word, and TypeName, at 5000
         // characters, is over the 4096 bytes allowed and is logged.
         EXPECT_EQ(VorqGameCenter::Config().ToString(), R"({"AdHideTime":[[1,2]]})");
         EXPECT_THAT(TakeErrors(), ElementsAre("Report.Upload: left TypeName out of the configuration, past 4096 "
                                               "bytes each"));
         Connect("");  // and so it is stored
         EXPECT_EQ(VorqGameCenter::Config().ToString(), R"({"AdHideTime":[[1,2]]})");
       }},
      {"a JPEG of 20,000 scans", "/a.jpg", {.Body = ProgressiveJpeg(20000), .Type = "image/jpeg"},
       [&] {
         // A scan after the first takes 14 bytes, so 20,000 of them fit in about 280 KB, yet each
         // would send the decoder over all 32,768 blocks.
         EXPECT_FALSE(advert(serverUrl + "/a.jpg")->ADTexture);
         EXPECT_THAT(logLines, Contains(HasSubstr("Download Texture Fail! Error:more than 100 scans")));
       }},
      {"a PNG of 500 texts of 16 MiB", "/a.png", {.Body = picture, .Type = "image/png"},
       [&] {
         // The texts are skipped unread: the picture comes at once, where reading them would take a minute.
         const Clock::time_point start = Clock::now();
         EXPECT_TRUE(advert(serverUrl + "/a.png")->ADTexture);
         EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
       }},
      {"a picture one byte at a time", "/slow.png", {.Body = BlankPng(810, 540, PngChunk("tEXt", std::string(1000, 'x'))), .Type = "image/png", .TrickleMs = 100},
       [&] {
         // The text alone makes the picture over 1000 bytes, which at 100 ms each take more than
         // 100 seconds. Bytes keep coming, so the deadline must apply to the whole reply and not
         // to a pause within it.
         const auto info = std::make_shared<BrivoAdInfo>(
             JObject{{"id", 1}, {"type", 1}, {"url", "https://example.org"}, {"img", serverUrl + "/slow.png"}});
         const auto done = std::make_shared<bool>(false);
         info->LoadADTextureAysnc({*Client::Ins(), [done] { *done = true; }});
         // Three times the deadline is ample for the timeout, and keeps the test from hanging if
         // it never comes.
         const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(ReplyDeadline::Picture * 3);
         while (!*done && Clock::now() < giveUp) RunFrames();
         // The callback is still called on a timeout, so whoever waits for the picture can go on.
         EXPECT_TRUE(*done);
         EXPECT_FALSE(info->ADTexture);
         EXPECT_THAT(logLines, Contains(HasSubstr("Timeout")));
       }},
      {"a refusal of invisible characters and escapes", "/api/client/useredeemcode",
       {.Body = JObject{{"E", invisible}}.ToString()},
       [&] {
         const ApiReply redeemed = Await<ApiReply>(
             [](auto done) { VorqGameCenter::RequestAPI("Client.UseRedeemCode", {{"code", "EMBER"}}, {*Client::Ins(), done}); });
         // What can be seen is kept, and the escape sequences go whole, with the title and the
         // link inside them.
         EXPECT_EQ(redeemed.ApiError, "Wrong code! \U0001F469\u200d\U0001F4BB");
       }},
      {"prices beyond reason", "/api/order/getlist",
       {.Body = catalogue(product(2, "1e39") + "," + product(3, "-1") + "," + product(4, "1e-30") + "," +
                          product(5, "100001"))},
       [&] {
         RunSeconds(1);  // the catalogue asked for at the start
         TakeErrors();
         Await<bool>([](auto done) { Client::Ins()->IAP->UpdateProducts({*Client::Ins(), [done] { done(true); }}); });
         // An ASSERT, because the next line takes the first element.
         ASSERT_THAT(Client::Ins()->IAP->GetProductList(), SizeIs(1));
         EXPECT_EQ(Client::Ins()->IAP->GetProductList()[0]->LocalPrice(), "$0.99");
         // Each bad product is refused by itself. 1e39 is more than a float can hold and is
         // therefore reported as inf.
         EXPECT_THAT(TakeErrors(), AllOf(Each(HasSubstr("Order.GetList: refused the product")), SizeIs(4),
                                         Contains(HasSubstr("usPrice inf")), Contains(HasSubstr("usPrice -1")),
                                         Contains(HasSubstr("usPrice 1e-30")), Contains(HasSubstr("usPrice 100001"))));
       }},
      {"an account's code of 0.9", "/ucenter/user/login_with_username",
       {.Body = R"({"code":0.9,"data":{"username":"u","open_id":"o","token":"t"}})"},
       [&] {
         // Cut to an integer, 0.9 would become 0, which means success here; it has to be refused
         // instead.
         EXPECT_FALSE(Await<HostAnswer>([](auto done) { Pass().Login("ember_1", "secret1", {*Client::Ins(), done}); }));
         EXPECT_THAT(TakeTips(), SizeIs(1));
       }},
      {"a login whose token would be saved at 100 KB", "/ucenter/user/login_with_username",
       {.Body = JObject{{"code", 0}, {"data", JObject{{"username", "u"}, {"token", std::string(100000, 't')}}}}
                    .ToString()},
       [&] {
         EXPECT_FALSE(Await<HostAnswer>([](auto done) { Pass().Login("ember_1", "secret1", {*Client::Ins(), done}); }));
         // Nothing of the login is kept, not even the name, which by itself would have been short
         // enough.
         EXPECT_EQ(Pass().Username.Get(), "");
         EXPECT_THAT(TakeErrors(),
                     ElementsAre("[BVPass] Refused the login, since its token is longer than 1024 bytes"));
       }},
      {"an update check of more patches than the game has files", "/api/update/check",
       {.Body = [] {
         JObject patches;
         // One patch more than the 1000 allowed. The names differ, since equal keys would fall
         // together in the object.
         for (int i = 0; i < 1001; ++i) patches.Set(fmt::format("p{}", i), JObject{{"Version", 1}, {"MD5", ""}});
         return JObject{{"P", JObject{{"Type", 2}, {"Patches", patches}}}}.ToString();
       }()},
       [&] {
         // Notes which of the two outcomes came, so accepting the patches shows up as a wrong text
         // and not as an endless wait.
         struct Updater : Tracked, IUpdateListener {
           void OnError(const std::string& error) override { heard = error; }
           void OnFindPatchUpdate(const std::string&, float) override { heard = "patches"; }
           std::string heard;
         } updater;
         UpdateManager::Ins()->Init(100, true);
         UpdateManager::Ins()->CheckUpdate(VorqGameCenter::CheckUpdateURL(), {}, &updater);
         // Bounded by the real clock, since the answer comes over a real connection.
         const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(60);
         while (updater.heard.empty() && Clock::now() < giveUp) RunFrames();
         EXPECT_EQ(updater.heard, "1001 patches are more than 1000");
         EXPECT_THAT(TakeErrors(), SizeIs(1));
       }},
      {"prices from the host past the shop's", "/none", {},
       [&] {
         // Builds `count` prices, each a text of `length` nines.
         const auto prices = [](int count, size_t length) {
           JObject texts;
           for (int i = 0; i < count; ++i) texts.Set(fmt::format("store.{}", i), std::string(length, '9'));
           return texts.ToString();
         };
         NativeModule& native = *Client::Ins()->Native;
         // The first event is accepted. The second has too many prices, and the third a single one
         // that is too long.
         native.OnEvent("IAP.Update", prices(60, 8));
         native.OnEvent("IAP.Update", prices(101, 8));
         native.OnEvent("IAP.Update", prices(1, 41));
         // Still the 60 of the first event: a refused one neither adds to the prices nor clears
         // them.
         EXPECT_EQ(Client::Ins()->Config["IAPPrice"].Count(), 60);
         EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("IAP.Update: refused the prices"))));
       }},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.name);
    const Services::CannedServer server([&](const std::string& path) {
      if (path == given.path) return given.reply;
      // An empty list for the API and code 1 for the rest, so that the errors a case checks come
      // from its own reply.
      return Services::CannedReply{.Body = path.starts_with("/api/") ? R"({"P":[]})" : R"({"code":1})"};
    });
    serverUrl = server.Url();
    Connect(server.Url());
    // Read after start-up and before the check, as no case here may change the balance.
    const int diamonds = Player().Diamond();
    TakePeakKilobytes();
    const long before = TakePeakKilobytes();
    given.check();
    EXPECT_LT(TakePeakKilobytes(), before + kSpareKilobytes);
    EXPECT_EQ(Player().Diamond(), diamonds);
    TakeErrors();
  }
}

}  // namespace
}  // namespace GameClient

namespace UI {
namespace {

using namespace testing;

// Starts the whole game through the scenario driver, with its real scenes and dialogs, to see what
// a player would see when the services fail.
class HostileStartTest : public Drive::ScenarioTest {
 protected:
  void StartWithAnAccount(const std::string& url) {
    options.ServicesUrl = url;
    Reopen();
    // Saves an account before the start, so that the game tries to log in by itself while loading.
    Play("set BVPass_Username ember_1\nset BVPass_Password secret1");
    driver->Start();
  }

  // The client must be ready and the game's scene showing; either alone could be true part of the
  // way through loading.
  static bool HasStarted() { return Client::IsInited() && Scenes::Current() == Defines::GameScene; }
};

TEST_F(HostileStartTest, ASilentAccountServiceDoesNotHoldTheStartAndALateLoginIsStillHeard) {
  constexpr float kShortestLoadingBar = 2;
  const Services::SilentServer silent;
  StartWithAnAccount(silent.Url());
  // The start must be over within the shortest loading time, although the login has had no answer.
  EXPECT_TRUE(driver->RunUntil(HasStarted, kShortestLoadingBar));
  constexpr float kLongestLoadingBar = 3.7f;
  EXPECT_TRUE(driver->RunUntil([this] { return !IsShown("Loading/Title"); }, kLongestLoadingBar));
  // The game has started without a login, not with an empty one.
  EXPECT_FALSE(Client::Ins()->Login->LoginData);

  // A login that answers after start-up is taken as ever: an account without a card is asked for it.
  Services::Gate afterStart;
  // The gate is declared before the server and so is destroyed after it, which the server's
  // waiting thread relies on.
  const Services::CannedServer late([&](const std::string&) {
    // Holds back every reply until the test opens the gate.
    afterStart.Pass();
    const JObject data{{"username", "ember_1"}, {"open_id", "o"}, {"token", "t"}, {"id_card", false}};
    return Services::CannedReply{.Body = JObject{{"code", 0}, {"data", data}}.ToString()};
  });
  StartWithAnAccount(late.Url());
  EXPECT_TRUE(driver->RunUntil(HasStarted, kShortestLoadingBar));
  // Checked while the gate is shut: nothing has been heard yet, so there is no reason to ask for a
  // card.
  EXPECT_FALSE(IsShown("BindCard"));
  afterStart.Open();
  EXPECT_TRUE(AwaitShown("BindCard"));
  // The service's "open_id" is handed on under the name "openid".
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
  // Two diamond pairs add up to 4000000000, more than the 2147483647 an int holds. In the last row
  // the coins overflow by one, and the 5 diamonds before them must not be given either.
  const Case cases[] = {
      {"at the bound", pairs(100, R"(["coin", 1])"), nullptr},
      {"one pair past it", pairs(101, R"(["diamond", 1])"), "101 pairs are more than 100"},
      {"a flood", pairs(5000, R"(["diamond", 1])"), "5000 pairs are more than 100"},
      {"diamonds past a balance", JArray::OptParse(R"([["diamond", 2000000000], ["diamond", 2000000000]])"),
       "overflow a balance"},
      {"coins past a balance", JArray::OptParse(R"([["diamond", 5], ["coin", 2147483647], ["coin", 1]])"),
       "overflow a balance"},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.name);
    given.rewards.ReadWhole();  // the server's thread writes it
    const Services::CannedServer server([&](const std::string& path) {
      // Only the redeemed code gets the rewards; anywhere else they could be credited by another
      // route and spoil the balances.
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
    // Read before the wait below, during which the tip may go away.
    const std::string tip = TextAt("CommonTip");
    Play("wait 2");
    if (given.refusal == nullptr) {
      // 100 pairs of one coin each. The dialog closes on success and stays open on a refusal, so
      // that another code can be typed.
      EXPECT_EQ(player.Coin(), coins + 100);
      EXPECT_FALSE(IsShown("RedeemCodeDialog"));
      EXPECT_THAT(TakeErrors(), IsEmpty());
      continue;
    }
    // Both balances are compared, because a refusal after part of the pairs had been credited
    // would show in one of them.
    EXPECT_EQ(player.Coin(), coins);
    EXPECT_EQ(player.Diamond(), diamonds);
    EXPECT_TRUE(IsShown("RedeemCodeDialog"));
    EXPECT_THAT(tip, HasSubstr("nothing was given"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Client.UseRedeemCode: refused"), HasSubstr(given.refusal))));
  }
}

}  // namespace
}  // namespace UI

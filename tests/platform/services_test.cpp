// The platform modules against emberline-services, over a socket.
#include "support/services.h"

#include "engine/net/url_opener.h"
#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/raycast.h"
#include "framework/game_centre/vorq_game_center.h"
#include "platform/account/bv_pass_login.h"
#include "platform/account/login_module.h"
#include "platform/adverts/ads_module.h"
#include "platform/platform_screens.h"
#include "platform/purchases/iap_module.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

using namespace std::string_literals;
using namespace testing;

// Stands in for the real screens and only notes what the modules asked for. The callbacks given to
// ShowAccount and ShowHouseAdvert are dropped, so no answer ever comes from a page. Nothing here
// sets accountPage back to empty, so a test that expects it empty after a Restart relies on new
// screens being installed.
struct RecordingScreens : PlatformScreens {
  void ShowWait() override { isWaiting = true; }
  void HideWait() override { isWaiting = false; }
  void ShowAccount(const std::string&, HostCallback, BVPassUIType page) override { accountPage = page; }
  void ShowHouseAdvert(Bound<bool>) override { ++advertsShown; }

  bool isWaiting = false;
  std::optional<BVPassUIType> accountPage;
  int advertsShown = 0;
};

class ServicesTest : public ClientTest {
 protected:
  // Doesn't call ClientTest::SetUp. The client is started by the Restart in Connect, once the
  // service's address is in the options.
  void SetUp() override { Connect(services.Url()); }
  void InstallPorts() override { PlatformScreens::Install<RecordingScreens>(); }

  void Connect(const std::string& url) {
    options.ServicesUrl = url;
    Restart();
  }

  // A failed ASSERT here leaves only this function, so the caller runs on after a timeout, with
  // the test already marked as failed.
  void RunUntil(const std::function<bool()>& isDone) { ASSERT_TRUE(RunUntilHeard(isDone)); }

  // The login that a start sends for saved credentials has answered.
  void AwaitLogin() {
    RunUntil([] { return Client::Ins()->Login->LoginData.has_value(); });
  }

  // Runs `start` with a callback, and returns what that is called with.
  template <class Answer>
  Answer Await(const std::function<void(std::function<void(const Answer&)>)>& start) {
    // Shared with the callback, because an answer may still come after the wait has given up and
    // this call has returned.
    const auto answer = std::make_shared<std::optional<Answer>>();
    // An answer that is itself an empty optional still fills the outer one. A cancelled purchase
    // thus ends the wait and comes back as nullopt.
    start([answer](const Answer& given) { answer->emplace(given); });
    RunUntil([&] { return answer->has_value(); });
    // After a timeout this gives a default Answer, such as false or an empty optional. An
    // expectation of false may then hold, but RunUntil has already failed the test.
    return answer->value_or(Answer());
  }

  // The password holds '&' and '=', which would split a form or query string if they were sent
  // unescaped.
  bool Register(const std::string& name) {
    return Await<HostAnswer>([&](auto done) {
             Pass().Register(name, "se&cret=1", {*Client::Ins(), done});
           })
        .has_value();
  }
  bool BindCard() {
    return Await<bool>([](auto done) { Pass().BindCard("张三", "11010519491231002X", {*Client::Ins(), done}); });
  }

  // Buys the first product by tapping the named button on the purchase page. `beforeTap` runs once
  // that button is there and before the click, so a test can change things in the middle of a
  // purchase.
  std::optional<JArray> Buy(
      const char* button, const std::function<void()>& beforeTap = [] {}) {
    RunUntil([] { return !Client::Ins()->IAP->Products.empty(); });
    return Await<std::optional<JArray>>([&](auto done) {
      Client::Ins()->IAP->GetProductList().at(0)->Consumable({*Client::Ins(), done}, isOnline);
      RunUntil([&] { return Scenes::Find(button); });
      beforeTap();
      SendClick(*Scenes::Find(button));
    });
  }

  static void TurnTelevisionOn() {
    Client::Ins()->Config.TVMode = true;
    Ads().Ready();
  }

  static BVPassLogin& Pass() { return BVPassLogin::Get(); }
  static AdsModule& Ads() { return *Client::Ins()->Ads; }
  // The cast holds because InstallPorts installs this very type.
  static RecordingScreens& Screens() { return static_cast<RecordingScreens&>(PlatformScreens::Get()); }

  // The order of these three matters: the records' path is made from the folder, and the service
  // is started with that path. They are destroyed in reverse, so the service goes before its
  // folder.
  Drive::TempDir serverDir;
  std::string records = serverDir.Path() / "records.json";
  Services::RunningServices services{{"--records", records}};
  bool isOnline = false;
};

TEST_F(ServicesTest, AnAccountLogsInAgainAndIsAskedForItsCardUntilBound) {
  ASSERT_TRUE(Register("ember_1"));
  const std::string openID = Pass().OpenID;
  EXPECT_FALSE(Register("ember_1"));
  EXPECT_FALSE(Await<HostAnswer>([](auto done) { Pass().Login("ember_1", "wrong", {*Client::Ins(), done}); }));
  EXPECT_THAT(TakeTips(), ElementsAre(HasSubstr("taken"), HasSubstr("Wrong")));

  // The second service reads the same records file, so the first must have stopped. No Login call
  // follows: the client logs in by itself with what it saved, and the equal openid shows that the
  // account outlived the service.
  services.Stop();
  const Services::RunningServices restarted({"--records", records});
  Connect(restarted.Url());
  AwaitLogin();
  EXPECT_EQ(Client::Ins()->Login->LoginData.value()["openid"].AsString(), openID);
  EXPECT_EQ(Screens().accountPage, BVPassUIType::BindCard);
  EXPECT_TRUE(BindCard());
  Restart();
  AwaitLogin();
  EXPECT_FALSE(Screens().accountPage);
}

TEST_F(ServicesTest, AVisitorKeepsTheCredentialsThatTheServiceMadeUp) {
  const HostAnswer visitor = Await<HostAnswer>([](auto done) { Pass().QuickLogin({*Client::Ins(), done}); });
  Restart();
  AwaitLogin();
  EXPECT_EQ(Client::Ins()->Login->LoginData.value()["openid"], visitor.value()["openid"]);
}

TEST_F(ServicesTest, NoSecretIsLoggedOrRecordedAndEveryPageOpens) {
  Client::Ins()->Config.Log = true;
  std::vector<std::string> pages{Pass().FindPassword(), Pass().UserAgreement(), Pass().Privacy(),
                                 Client::Ins()->Config.FeedbackURL};
  SetUrlOpener([&](const std::string& url) { return pages.push_back(url), true; });
  ASSERT_TRUE(Register("ember_1") && BindCard());
  Client::Ins()->Login->OpenUserCenter();

  // Shows that logging was really on. Without it, the checks below would also pass on an empty
  // log.
  EXPECT_THAT(logLines, Contains(StartsWith("[BVPass] OnLogin: ")));
  // Parts of the secrets are searched for, so that a partial leak is found too: "cret=1" is the
  // password after its '&', and "19491231" is the middle of the card number that BindCard sends.
  for (const std::string& secret : {"cret=1"s, Pass().Token, "张三"s, "19491231"s}) {
    EXPECT_THAT(logLines, Each(Not(HasSubstr(secret))));
    EXPECT_THAT(ReadFile(records).value(), Not(HasSubstr(secret)));
  }
  // The last page is the one that OpenUserCenter opened. Its data is percent-encoded JSON that
  // begins with {"appid".
  EXPECT_THAT(pages.back(), HasSubstr("my.html?data=%7B%22appid%22"));
  for (const std::string& page : pages) {
    const auto request = WebRequest::Get(page, ReplyLimit::Json);
    request->Wait(static_cast<int>(Engine::kPatience.count()));
    EXPECT_THAT(request->Text(), HasSubstr("<h1>")) << page;
  }
}

TEST_F(ServicesTest, OnlyAPaidOrderYieldsGoodsAndOnlyOnce) {
  EXPECT_FALSE(Buy("Cancel"));
  EXPECT_EQ(Buy("Pay").value().ToString(), "[[1000,60]]");
  // The paid goods were handed over above, so this gives a list with nothing in it, unlike the
  // missing list of a cancelled order.
  EXPECT_EQ(Await<std::optional<JArray>>([](auto done) {
              Client::Ins()->IAP->QueryResults({*Client::Ins(), done});
            })
                .value()
                .Count(),
            0);
  // The service stops after the button has appeared, so it is the payment itself that fails, not
  // the opening of the page.
  EXPECT_FALSE(Buy("Pay", [&] { services.Stop(); }));
}

TEST_F(ServicesTest, GoodsLeftWithTheServiceAreCreditedAtTheNextStart) {
  const int before = Player().Diamond();
  isOnline = true;
  // With isOnline set, a paid order answers with an empty list, and the 60 diamonds arrive only
  // after the restart.
  EXPECT_EQ(Buy("Pay").value().Count(), 0);
  Restart();
  RunUntil([&] { return Player().Diamond() == before + 60; });
}

TEST_F(ServicesTest, ACodeIsRedeemedOnce) {
  const auto redeem = [&](const char* code) {
    return Await<ApiReply>([&](auto done) {
      VorqGameCenter::RequestAPI("Client.UseRedeemCode", {{"uid", "me"}, {"code", code}}, {*Client::Ins(), done});
    });
  };
  EXPECT_EQ(redeem("EMBER").Payload.ToString(), R"([["diamond",100],["coin",5000]])");
  EXPECT_THAT(redeem("EMBER").ApiError, Optional(HasSubstr("already")));
  EXPECT_THAT(redeem("ASH").ApiError, Optional(HasSubstr("doesn't exist")));
}

TEST_F(ServicesTest, AHouseAdvertHasAPictureACodeThatScansAndOneReward) {
  // Asked for before television mode is on. The count of 1 below takes in this call as well as the
  // second.
  Ads().ShowBrivoAd({});
  TurnTelevisionOn();
  RunUntil([] { return Ads().BrivoAdInfo() != nullptr; });
  Ads().ShowBrivoAd({});
  EXPECT_EQ(Screens().advertsShown, 1);

  const BrivoAdPtr advert = Ads().BrivoAdInfo();
  ASSERT_TRUE(Await<bool>([&](auto done) {
    // `done` is copied, as it belongs to a call that returns before the picture arrives. `advert`
    // outlives the wait and can be held by reference.
    advert->LoadADTextureAysnc({*Client::Ins(), [&, done] { done(advert->ADTexture != nullptr); }});
  }));
  const std::string code = serverDir.Path() / "code";
  advert->QRCodeTexture->Pixels().SavePng(code + ".png");
  // zbarimg ends with 0 only if it found a code. With --raw it prints just the text and a line
  // end, hence the "\n" in the comparison.
  ASSERT_EQ(std::system(fmt::format("zbarimg -q --raw --nodbus '{0}.png' > '{0}.txt'", code).c_str()), 0);
  EXPECT_EQ(ReadFile(code + ".txt"), advert->ADUrl + "\n");

  // The order counts: the first request is granted, and the second for the same advert is refused.
  for (const bool granted : {true, false})
    EXPECT_EQ(Await<bool>([&](auto done) { advert->GetReward({*Client::Ins(), done}); }), granted);

  services.Stop();
  // A new object made from the advert's JSON has no picture yet, and the service is down, so the
  // picture must come from what the earlier load kept.
  BrivoAdInfo cached(advert->ToJson());
  cached.LoadADTexture();
  EXPECT_TRUE(cached.ADTexture);
}

TEST_F(ServicesTest, AServiceThatIsDownOrAnswersGarbageGivesATipAndLosesNothing) {
  ASSERT_TRUE(Register("ember_1"));
  services.Stop();
  const Services::CannedServer page("<html>");
  const Services::CannedServer nonsense(R"({"code":1,"msg":[],"data":[],"P":[7]})");
  // Three kinds of failure: an address whose service has stopped, a reply that isn't JSON, and
  // JSON whose fields have the wrong types.
  for (const std::string& url : {services.Url(), page.Url(), nonsense.Url()}) {
    SCOPED_TRACE(url);
    Connect(url);
    EXPECT_FALSE(Client::Ins()->Login->LoginData);
    EXPECT_FALSE(BindCard());
    TurnTelevisionOn();
    EXPECT_FALSE(Await<bool>([](auto done) { Ads().ShowBrivoAd({*Client::Ins(), done}); }));
    // Three tips for each address, none of them empty. A failure that stays silent or is reported
    // twice breaks the count.
    EXPECT_THAT(TakeTips(), AllOf(SizeIs(3), Each(Not(IsEmpty()))));
    EXPECT_FALSE(Screens().isWaiting);
    // A failed login must not wipe the saved password, which the next start needs.
    EXPECT_EQ(Pass().Password.Get(), "se&cret=1");

    BrivoAdInfo advert({{"id", 1}, {"type", 1}, {"url", url}, {"img", url + "/a.png"}});
    advert.LoadADTexture();
    EXPECT_FALSE(advert.ADTexture || advert.QRCodeTexture);
    TakeErrors();
  }
}

}  // namespace
}  // namespace GameClient

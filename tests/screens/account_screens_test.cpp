// Accounts, codes, purchases and the house advert, by taps, against services on a socket.
#include <filesystem>
#include <fstream>
#include <future>

#include "client/client.h"
#include "client/player/player_module.h"
#include "drive/objects.h"
#include "engine/core/per_run.h"
#include "engine/net/url_opener.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raycast.h"
#include "framework/game_centre/service_addresses.h"
#include "framework/localisation/localized_util.h"
#include "platform/account/bv_pass_login.h"
#include "platform/account/login_module.h"
#include "platform/adverts/ads_module.h"
#include "platform/adverts/brivo_ads.h"
#include "screens/main/account/brivo_ad_dialog.h"
#include "screens/main/account/bv_pass_ui.h"
#include "support/scenario_test.h"
#include "support/services.h"

namespace Drive {
namespace {

using namespace std::string_literals;
using namespace testing;
using namespace UI;

// The shared scripts end without a newline, so whatever a test appends must begin with its own \n.
constexpr const char* kOpenLogin = "tap Top/Avatar\nwait 0.4\ntap About\ntap About/Content/Bottom/ToLogin";
// Stops short of the agreement and of OK. A test that means to register adds both taps, and the
// one that wants a refusal taps OK with the agreement still unticked.
constexpr const char* kFillRegistration =
    "tap ToRegister\ntap UserName/Field\ntype ember_1\ntap Password/Field\ntype se@cret=1\ntap Repeat/Field\n"
    "type se@cret=1";
constexpr const char* kBind = "tap Name/Field\ntype 张三\ntap Number/Field\ntype 11010519491231002X\ntap OK";
constexpr const char* kOpenRedeem = "tap Settings\nwait 0.4\ntap Redeem\nwait 0.4";
constexpr const char* kOpenDiamonds = "tap MenuButton (4)\ntap Diamonds\nwait 0.5";

class AccountScreensTest : public ScenarioTest {
 protected:
  // The options must be set before Reopen, so a test that wants DevBoard or Television sets it
  // before this call. A second call within one test serves as a restart: what the player saved is
  // still there, as the login and the late goods show. Logging is switched on again each time,
  // because it is set on the client that has just started.
  void Connect(const std::string& url) {
    options.ServicesUrl = url;
    Reopen();
    driver->StartPastTutorial();
    Client::Ins()->Config.Log = true;
  }

  // What a service's answer shows or closes.
  bool Appears(std::string_view path) { return AwaitShown(path); }
  // True at once if the path is not shown to begin with, so it proves something only after the
  // screen has been seen.
  bool Leaves(std::string_view path) {
    return RunUntilHeard([&] { return !IsShown(path); });
  }

  // Asks the client of the moment, so an amount noted before a Connect can be compared with the
  // one after it.
  static int Diamonds() { return Client::Ins()->Player->Diamond(); }

  // Googletest builds the fixture anew for each test, so a test may Stop its services without
  // touching the next one.
  Services::RunningServices services;
};

// Registers, restarts, binds the card, then logs in once more from the saved credentials. The log
// is searched last, when all of these steps have had their chance to write to it.
TEST_F(AccountScreensTest, APlayerRegistersIsLoggedInAfterARestartAndBindsACardWithNoSecretLogged) {
  Connect(services.Url());
  Play(kOpenLogin);
  Play(kFillRegistration + "\ntap Agree\ntap OK"s);
  ASSERT_TRUE(Appears("BindCard"));
  // Copied before the restart, since the token held afterwards may be another one. Both are looked
  // for in the log at the end.
  const std::string firstToken = BVPassLogin::Get().Token;

  Connect(services.Url());
  // Nothing is tapped between the restart and this wait, so the login data can only come from the
  // saved login.
  EXPECT_TRUE(RunUntilHeard([] { return Client::Ins()->Login->LoginData.has_value(); }));
  // No step opens the card page here. The script goes straight for its name field, which works
  // only if the page has come up by itself after the login.
  Play(kBind);
  EXPECT_EQ(NextTip(), "Your identity card is bound.");

  // About says who is signed in, and offers no second login.
  Play("tap Top/Avatar\nwait 0.4\ntap About");
  EXPECT_EQ(TextAt("About/Content/Paper/SignedIn"), "Signed in as ember_1");
  EXPECT_FALSE(IsShown("About/Content/Bottom/ToLogin"));
  Play("back");
  // Opened by code, because About offers no way to the login page once somebody is signed in.
  BVPassUI::Show(Client::Ins()->Config.BrivoAppID, {}, BVPassUIType::Login);
  // Nine bullets for the nine characters of se@cret=1: the saved password has been filled in
  // without being typed.
  EXPECT_EQ(TextAt("Password/Field"), "•••••••••");
  Play("tap OK");
  EXPECT_TRUE(Leaves("BVPass")) << "the saved credentials and agreement suffice, and the card is known";
  EXPECT_TRUE(IsShown("AvatarDialog"));

  // Shows that logging was on and that the binding reached the log. Without it the search for
  // secrets below would also pass on an empty log.
  EXPECT_THAT(logLines, Contains(StartsWith("[BVPass] BindCard: ")));
  // The password and the card number are searched for by a part, so a line that holds only a piece
  // of them, such as the birth date within the number, is caught as well.
  for (const std::string& secret : {"cret=1"s, firstToken, BVPassLogin::Get().Token, "张三"s, "19491231"s}) {
    EXPECT_THAT(logLines, Each(Not(HasSubstr(secret))));
  }
}

// The account page closed with the back key while the service thinks: its late answer touches no screen, and the login
// or the card that it brings is kept. Each row asks, closes the page, and only then lets the service answer.
struct HeldAccountAnswer {
  std::string label;
  std::string before;  // Lines answered at once.
  std::string ask;     // Lines whose answer is held.
  // True when the held question is the card's. The test then waits for the card page before it
  // holds anything, and expects the card to count as bound only in this row.
  bool bindsCard;
};

// Googletest finds this by its name and prints the label for a failing row instead of the bytes of
// the struct.
void PrintTo(const HeldAccountAnswer& row, std::ostream* out) { *out << row.label; }

class HeldAccountAnswerTest : public AccountScreensTest, public WithParamInterface<HeldAccountAnswer> {};

TEST_P(HeldAccountAnswerTest, APageClosedBeforeItsAnswerKeepsWhatTheAnswerBringsAndTouchesNoScreen) {
  const HeldAccountAnswer& row = GetParam();
  std::promise<void> release;
  // Shared, because several requests may wait for the one release, and a plain future can hand
  // over its result only once.
  const std::shared_future<void> released = release.get_future().share();
  // Both are atomic because the server's handler runs while the test goes on playing, so the two
  // sides use them at the same time.
  std::atomic<bool> holding = false;
  std::atomic<int> answered = 0;
  // One body answers login, registration and card alike. The false id_card leaves the card
  // unbound, so the login leads on to the card page.
  const JObject data{{"username", "ember_1"}, {"password", "p"}, {"token", "t"}, {"open_id", "o"}, {"id_card", false}};
  const Services::CannedServer server([&](const std::string& path) {
    if (holding && path.starts_with("/ucenter/")) {
      // The wait has a limit, so that a test that breaks off before the release does not keep the
      // handler waiting for ever.
      released.wait_for(std::chrono::seconds(60));
      // Counted after the wait, so a count above zero means that a held answer has been let go,
      // not merely that a question has arrived.
      ++answered;
    }
    return Services::CannedReply{.Body = JObject{{"code", 0}, {"msg", ""}, {"data", data}}.ToString()};
  });
  Connect(server.Url());
  Play(row.before);
  if (row.bindsCard) {
    ASSERT_TRUE(Appears("BindCard"));
  }
  // Raised only after the lines in before have been played and, for the card, after its page has
  // come. Any earlier and the login that leads there would be held too.
  holding = true;
  Play(row.ask + "\nwait 0.3\nback\nwait 0.3"s);
  EXPECT_FALSE(IsShown("BVPass"));
  release.set_value();
  // The count rises just before the reply is sent, hence the further second of play, in which the
  // game can receive it and act on it.
  ASSERT_TRUE(driver->RunUntil([&] { return answered > 0; }, 60));
  Play("wait 1");
  EXPECT_FALSE(IsShown("BVPass") || IsShown("WaitTip"));
  EXPECT_TRUE(IsShown("AvatarDialog")) << "the page's late answer closes nothing else";
  EXPECT_EQ(BVPassLogin::Get().Username.Get(), "ember_1");
  EXPECT_EQ(BVPassLogin::Get().isBindCard, row.bindsCard) << "the card is bound once its answer comes";
  TakeErrors();
}

// The registration row does its typing under the hold, which is harmless, since only the tap on OK
// asks the service. The card row logs in as a visitor first, so that the binding is the question
// held. The labels become test names and so must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Pages, HeldAccountAnswerTest,
                         Values(HeldAccountAnswer{"Visitor", kOpenLogin, "tap Visitor", false},
                                HeldAccountAnswer{"Registration", kOpenLogin,
                                                  kFillRegistration + "\ntap Agree\ntap OK"s, false},
                                HeldAccountAnswer{"Card", kOpenLogin + "\ntap Visitor"s, kBind, true}),
                         [](const auto& info) { return info.param.label; });

// Taps OK three times: agreed with both fields empty, not agreed, and agreed with a name but no
// password. The second try has empty fields too, yet its tip is about the agreement, so that is
// checked before the fields. After the first and third tries the tick is gone again, because no
// login was accepted with it.
TEST_F(AccountScreensTest, AnEmptyLoginFieldPutsThePageBackWithTheAgreementAsLastAccepted) {
  Connect(services.Url());
  Play(kOpenLogin);
  Play("tap Login/Content/Paper/Agreement/Agree\ntap Login/Content/Bottom/OK");
  EXPECT_EQ(NextTip(), LocalizedUtil::T("UI_BVPASSUI_DOLOGIN"));
  EXPECT_FALSE(IsShown("Login/Content/Paper/Agreement/Agree/whenOn"));
  Play("tap Login/Content/Bottom/OK");
  EXPECT_EQ(NextTip(), LocalizedUtil::T("UI_BVPASSUI_DOCHECK"));
  Play(
      "tap Login/Content/Paper/Agreement/Agree\ntap Login/Content/Paper/UserName/Field\ntype ember_1\ntap "
      "Login/Content/Bottom/OK");
  EXPECT_EQ(NextTip(), LocalizedUtil::T("UI_BVPASSUI_DOLOGIN_1"));
  EXPECT_EQ(TextAt("Login/Content/Paper/UserName/Field"), "ember_1") << "the typed name stays";
  EXPECT_FALSE(IsShown("Login/Content/Paper/Agreement/Agree/whenOn"));
}

TEST_F(AccountScreensTest, WhatWasTypedGoesAlongBetweenLoginAndRegistration) {
  // Reads the value of the input field and not its label, since a password's label shows only
  // bullets.
  const auto value = [](std::string_view field) {
    return FindAll(field).at(0)->GetComponentInChildren<Engine::InputField>()->Value();
  };
  Connect(services.Url());
  Play(kOpenLogin);
  Play(
      "tap Login/Content/Paper/UserName/Field\ntype nightowl61\ntap Login/Content/Paper/Password/Field\ntype "
      "hoot=hoot");
  Play("tap ToRegister");
  EXPECT_EQ(value("Register/Content/Paper/UserName/Field"), "nightowl61");
  EXPECT_EQ(value("Register/Content/Paper/Password/Field"), "hoot=hoot");
  Play("tap Register/Content/Paper/UserName/Field");
  // Selects the old name so that the typing replaces it. Without this the new letters would join
  // nightowl61.
  Engine::Input::Edit(Engine::Input::EditKey::SelectAll);
  Play("type night_owl\ntap ToLogin");
  // The changed name comes back while the password, untouched on the second page, returns as it
  // was first typed. The fields are therefore carried over in both directions.
  EXPECT_EQ(value("Login/Content/Paper/UserName/Field"), "night_owl");
  EXPECT_EQ(value("Login/Content/Paper/Password/Field"), "hoot=hoot");
}

// Each button that leads to a web page opens it on the desktop; where the desktop cannot, the game says so and shows
// the address, as a television does.
struct PageLink {
  const char* label;
  BVPassUIType page;
  const char* button;
  // A function and not a string, because the table is built before any test has connected, when
  // the address of the services is not yet known.
  std::string (*address)();
};

void PrintTo(const PageLink& row, std::ostream* out) { *out << row.label; }

class PageLinkTest : public AccountScreensTest, public WithParamInterface<PageLink> {
 protected:
  // Opens the page afresh each time, so the test can call it twice with a back between.
  void Tap() {
    BVPassUI::Show(Client::Ins()->Config.BrivoAppID, {}, GetParam().page);
    Play(fmt::format("wait 0.4\ntap {}\nwait 0.4", GetParam().button));
  }
};

TEST_P(PageLinkTest, OpensItsPageOrShowsItsAddress) {
  Connect(services.Url());
  const std::string address = GetParam().address();
  // Makes sure that the address belongs to the running services, so that the comparisons below do
  // not pass on two empty strings.
  ASSERT_THAT(address, StartsWith(services.Url()));
  std::vector<std::string> opened;
  // The comma notes the address and then returns true, which tells the game that the desktop has
  // opened the page.
  Engine::SetUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
  Tap();
  EXPECT_THAT(opened, ElementsAre(address));
  EXPECT_FALSE(IsShown("QRCodeDialog"));

  Play("back");
  // Answering false sends the game to its own dialog. This opener also replaces the one that
  // refers to the local list, so none that outlives the test points into it.
  Engine::SetUrlOpener([](const std::string&) { return false; });
  Tap();
  ASSERT_TRUE(IsShown("QRCodeDialog"));
  EXPECT_EQ(TextAt("QRCodeDialog/Content/Paper/Address"), address);
  EXPECT_TRUE(IsShown("QRCodeDialog/Content/Paper/Unopened"));
}

// Terms and privacy are reached both from About and from the agreement line of a login or
// registration page, so each has two rows. Feedback needs a lambda because its address is a field
// of the configuration.
INSTANTIATE_TEST_SUITE_P(
    , PageLinkTest,
    Values(PageLink{"Terms", BVPassUIType::About, "About/Content/Paper/Links/Terms", BVPassLogin::UserAgreement},
           PageLink{"Privacy", BVPassUIType::About, "About/Content/Paper/Links/Privacy", BVPassLogin::Privacy},
           PageLink{"Feedback", BVPassUIType::About, "About/Content/Paper/Links/Feedback",
                    [] { return Client::Ins()->Config.FeedbackURL; }},
           PageLink{"Forgot", BVPassUIType::Login, "Login/Content/Paper/Others/Forgot", BVPassLogin::FindPassword},
           PageLink{"AgreedTerms", BVPassUIType::Login, "Login/Content/Paper/Agreement/Terms",
                    BVPassLogin::UserAgreement},
           PageLink{"AgreedPrivacy", BVPassUIType::Register, "Register/Content/Paper/Agreement/Privacy",
                    BVPassLogin::Privacy}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AccountScreensTest, APageThatHasNoAddressOfflineSaysSo) {
  Connect("");
  BVPassUI::Show("", {}, BVPassUIType::About);
  Play("wait 0.4\ntap About/Content/Paper/Links/Terms");
  EXPECT_EQ(NextTip(), LocalizedUtil::T("UI_QRCODEDIALOG_NO_PAGE"));
  EXPECT_FALSE(IsShown("QRCodeDialog"));
}

// The first login is left with the back key and must report a failure; the second succeeds as a
// visitor. Closing the card page before the log is read gives a surplus answer its chance, and the
// count of two would show it.
TEST_F(AccountScreensTest, WhoeverAsksForALoginHearsOnceAndNoTokenIsLogged) {
  options.DevBoard = true;
  Connect(services.Url());
  Play("tap OnLogin\nback\ntap OnLogin\ntap Visitor");
  ASSERT_TRUE(Appears("BindCard"));
  Play("tap BindCard/Content/Close");
  EXPECT_THAT(logLines, Contains(HasSubstr("[Login]")).Times(2));
  EXPECT_THAT(logLines, IsSupersetOf({HasSubstr("Callback : Login Failed"), HasSubstr("Callback : {\"type\"")}));
  EXPECT_THAT(logLines, Each(Not(HasSubstr(BVPassLogin::Get().Token))));
}

// The accepted code closes its dialog and leaves the settings open, so the second try starts at
// Redeem. The refused one leaves the dialog up, and the total shows that the 100 diamonds came
// once.
TEST_F(AccountScreensTest, ACodePaysOnce) {
  Connect(services.Url());
  const int diamonds = Diamonds();
  Play(kOpenRedeem + "\ntap OK"s);
  EXPECT_EQ(NextTip(), "Enter a code first.");
  Play("tap Code\ntype EMBER\ntap OK");
  EXPECT_EQ(NextTip(), "You got 100 diamonds and 5,000 coins!");
  Play("tap Redeem\nwait 0.4\ntap Code\ntype EMBER\ntap OK");
  EXPECT_THAT(NextTip(), HasSubstr("already"));
  EXPECT_TRUE(IsShown("RedeemCodeDialog"));
  EXPECT_EQ(Diamonds(), diamonds + 100);
}

TEST_F(AccountScreensTest, ALateAnswerPaysOnlyItsSoundAmountsAndClosesNoOtherScreen) {
  // Of these entries only the last two are sound: 40 + 2 = 42. The others have a negative amount,
  // a text, no amount, no list at all, an unknown name and a number far too large for a count of
  // diamonds.
  const Services::CannedServer odd(
      R"({"P":[["diamond",-5],["diamond","x"],["diamond"],7,["gems",9],["diamond",1e30],["diamond",40],["diamond",2]]})");
  Connect(odd.Url());
  const int diamonds = Diamonds();
  Play(kOpenRedeem + "\ntap Code\ntype ANY"s);
  // The two clicks follow each other with no script step between, so the dialog is told to close
  // before the answer to its question is dealt with.
  for (const char* button : {"OK", "RedeemCodeDialog/Content/Close"}) SendClick(*FindAll(button).at(0));
  // Called for the wait and not for the text: the answer has to arrive before the diamonds are
  // counted.
  NextTip();
  EXPECT_EQ(Diamonds(), diamonds + 42);
  EXPECT_TRUE(IsShown("SettingDialog"));
  TakeErrors();  // The update check got the same answer.
}

TEST_F(AccountScreensTest, AnyRefusalOfACodeIsShownAsATipAndTheDialogStays) {
  // The raw string leaves the escapes for the JSON reader to resolve. After 3,000 letters come a
  // null character, a control character, half of a surrogate pair, a format placeholder and a tag,
  // each of which could upset code that measures, formats or draws the text.
  const Services::CannedServer refusal(R"({"E":")" + std::string(3000, 'w') + R"(\u0000\u0007\ud800 {0} <b>\n\t"})");
  Connect(refusal.Url());
  Play(kOpenRedeem + "\ntap Code\ntype ANY\ntap OK"s);
  EXPECT_THAT(NextTip(), StartsWith("www"));
  EXPECT_TRUE(IsShown("RedeemCodeDialog"));
}

TEST_F(AccountScreensTest, OnlyAPurchaseThatIsPaidBringsDiamonds) {
  Connect(services.Url());
  const int diamonds = Diamonds();
  Play(kOpenDiamonds);
  // An ASSERT inside the lambda leaves only the lambda. The test then goes on and fails at its
  // next tap.
  const auto order = [&] {
    ASSERT_TRUE(Appears("Buy"));
    Play("tap Buy");
    ASSERT_TRUE(Appears("PaymentSheet"));
    Play("wait 0.5");
  };
  order();
  Play("tap Buttons/Cancel");
  EXPECT_THAT(NextTip(), HasSubstr("not completed"));
  EXPECT_EQ(Diamonds(), diamonds);

  order();
  Play("tap Buttons/Pay");
  EXPECT_THAT(NextTip(), HasSubstr("arrived"));

  order();
  // Stopped only when the payment sheet is up, so the order has been placed and it is the payment
  // that finds nobody.
  services.Stop();
  Play("tap Buttons/Pay");
  EXPECT_THAT(NextTip(), HasSubstr("not completed"));
  // Three orders, one of them paid: the 60 diamonds are those of the second.
  EXPECT_EQ(Diamonds(), diamonds + 60);
  Play("tap ShopDialog/Content/Close");
}

TEST_F(AccountScreensTest, ACellShowsItsLastDiamondEntryAndAPurchasePaysThemAll) {
  namespace fs = std::filesystem;
  const TempDir setup;
  // Found from the place of the test program, so the directory the test is started from does not
  // matter.
  const fs::path shipped = fs::read_symlink("/proc/self/exe").parent_path() / EMBERLINE_CONTENT_DIR / "services";
  fs::copy(shipped, setup.Path(), fs::copy_options::recursive);
  std::ifstream in(setup.Path() / "services.json");
  std::string json(std::istreambuf_iterator<char>(in), {});
  const std::string first = R"("payload": [[1000, 60]])";
  // If the text were not found, replace would throw on the position npos, so the test cannot go on
  // with an unchanged setup. The new payload holds two diamond entries, 60 and 40, around one of
  // another kind.
  json.replace(json.find(first), first.size(), R"("payload": [[1000, 60], [1001, 1], [1000, 40]])");
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // services below read it.
  std::ofstream(setup.Path() / "services.json") << json;
  Services::RunningServices twice({"--setup", setup.Path().string()});

  Connect(twice.Url());
  const int diamonds = Diamonds();
  Play(kOpenDiamonds);
  ASSERT_TRUE(Appears("Buy"));
  // The cell shows the 40 of the last entry alone, while the purchase further down pays 60 + 40 =
  // 100.
  EXPECT_EQ(TextOf(*FindAll("txtDiamond").at(0)), "x40");
  Play("tap Buy");
  ASSERT_TRUE(Appears("PaymentSheet"));
  Play("wait 0.5\ntap Buttons/Pay");
  EXPECT_THAT(NextTip(), HasSubstr("arrived"));
  EXPECT_EQ(Diamonds(), diamonds + 100);
}

TEST_F(AccountScreensTest, GoodsWhoseAnswerIsGarbageGiveATipAndArriveAtTheNextStart) {
  const Services::CannedServer page("<html>");
  Connect(services.Url());
  const int diamonds = Diamonds();
  Play(kOpenDiamonds);
  ASSERT_TRUE(Appears("Buy"));
  Play("tap Buy");
  ASSERT_TRUE(Appears("PaymentSheet"));
  // Clicked directly and not through a script, so that the address can be changed before the game
  // goes on to ask for its goods.
  SendClick(*FindAll("Buttons/Pay").at(0));
  // The payment is on its way to the real service; the question about its goods is not.
  PerRun<VorqPlugin::ServiceAddresses>().GameCentre = page.Url();
  EXPECT_THAT(NextTip(), HasSubstr("not completed"));
  EXPECT_EQ(Diamonds(), diamonds);
  TakeErrors();

  Connect(services.Url());
  // Nothing is bought in this run, so the 60 diamonds can only be those of the payment made before
  // the restart.
  EXPECT_TRUE(RunUntilHeard([&] { return Diamonds() == diamonds + 60; }));
}

TEST_F(AccountScreensTest, AHouseAdvertIsClaimedOnceAndCannotBeClosedAtFirst) {
  options.DevBoard = options.Television = true;
  Connect(services.Url());
  Play("tap OnShowHouseAd");
  ASSERT_TRUE(Appears("QRCode"));
  // The back key must do nothing at the first showing. Had it closed the dialog, the tap on Claim
  // below would find no button.
  Play("wait 0.4\nback");
  EXPECT_FALSE(IsShown("BrivoAdDialog/Content/Close"));
  Play("tap Claim");
  EXPECT_TRUE(Leaves("BrivoAdDialog"));

  Play("tap OnShowHouseAd");
  ASSERT_TRUE(Appears("BrivoAdDialog/Content/Close"));
  Play("tap Claim");
  EXPECT_EQ(NextTip(), "You have claimed this reward already.");
  Play("back");
  EXPECT_FALSE(IsShown("BrivoAdDialog"));
  EXPECT_THAT(logLines, Contains(EndsWith("House : Rewarded")).Times(1));
}

// A double tap asks once. The next advert is fetched only as the dialog closes: until it comes, the one held must
// already count as claimed.
TEST_F(AccountScreensTest, AHouseAdvertIsAskedForOnceAndMarkedClaimedAtOnce) {
  options.Television = true;
  Connect(services.Url());
  std::vector<std::string> answers;
  // The callback looks at the mark in the very moment the reward is granted. Looking after the
  // dialog has closed would be too late, as the next advert might be in its place.
  Client::Ins()->Ads->ShowBrivoAd({*Client::Ins(), [&](bool granted) {
                                     answers.emplace_back(!granted                                        ? "refused"
                                                          : Client::Ins()->Ads->BrivoAdInfo()->IsRewarded ? "marked"
                                                                                                          : "unmarked");
                                   }});
  ASSERT_TRUE(Appears("QRCode"));
  Play("wait 0.4");
  // Found once, beforehand, so that the second tap lands on the same spot whatever the first has
  // changed on the screen.
  const Vec2 claim = FindTapPoint("Claim");
  for (int tap = 0; tap < 2; ++tap) {
    Input::PointerDown(claim);
    Input::PointerUp(claim);
    Play("wait 0.02");
  }
  ASSERT_TRUE(Leaves("BrivoAdDialog"));
  RunRealSeconds(1);  // Time for a second answer to come, were there a second question.
  EXPECT_THAT(answers, ElementsAre("marked"));
}

TEST_F(AccountScreensTest, AServiceThatIsDownOrAnswersGarbageGivesATipAndLosesNothing) {
  const Services::CannedServer page("<html>");
  // Valid JSON with the wrong kinds inside: lists where a text and an object belong, and an object
  // where the rewards should be a list.
  const Services::CannedServer nonsense(R"({"code":1,"msg":[],"data":[],"P":{"a":7}})");
  // The address of the stopped services stays in use below, as one where nobody answers.
  services.Stop();
  options.Television = true;
  for (const std::string& url : {services.Url(), page.Url(), nonsense.Url()}) {
    SCOPED_TRACE(url);
    Connect(url);
    const int diamonds = Diamonds();
    // A refusal means three things here: some tip is shown, the screen that asked is still open,
    // and the sign for waiting is gone.
    const auto isRefused = [&](const std::string& script, std::string_view screen) {
      Play(script);
      EXPECT_NE(NextTip(), "") << script;
      EXPECT_TRUE(IsShown(screen) && !IsShown("WaitTip")) << script;
    };
    isRefused(kOpenLogin + "\ntap Visitor"s, "Login");
    isRefused(kFillRegistration + "\ntap OK"s, "Register");
    EXPECT_EQ(BVPassLogin::Get().Username.Get(), "");
    Play("back\nback");
    // Opened by code, since no login succeeds here that would lead to the card page.
    BVPassUI::Show("", {}, BVPassUIType::BindCard);
    isRefused(kBind, "BindCard");
    isRefused("back\n"s + kOpenRedeem + "\ntap Code\ntype EMBER\ntap OK", "RedeemCodeDialog");
    // A reply that succeeds without a reward spends the advert, and the second tap says so.
    Play("back\nback\nopen BrivoAdDialog\nwait 0.4\ntap Claim");
    // The second tap waits for the first one's answer.
    const auto& dialog = *FindAll("BrivoAdDialog").at(0)->GetComponent<BrivoAdDialog>();
    EXPECT_TRUE(RunUntilHeard([&] { return !dialog.IsClaiming(); }));
    isRefused("tap Claim", "BrivoAdDialog");
    Play("wait 2\nback\n"s + kOpenDiamonds);
    EXPECT_TRUE(Appears("scroller/Empty"));
    // Measured over the whole round, so a reward from any of the broken answers would show.
    EXPECT_EQ(Diamonds(), diamonds);
    TakeErrors();
  }
}

}  // namespace
}  // namespace Drive

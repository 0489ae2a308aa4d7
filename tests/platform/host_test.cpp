// The platform modules against the desktop host, with no web services.
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/raycast.h"
#include "host/desktop_host.h"
#include "host/video_network.h"
#include "platform/adverts/ad_show_time.h"
#include "platform/adverts/ads_module.h"
#include "platform/analytics/analytcs_module.h"
#include "platform/native/host_link.h"
#include "platform/native/native_module.h"
#include "platform/notifications/notification_module.h"
#include "platform/purchases/iap_module.h"
#include "support/client_test.h"
#include "support/held_videos.h"

namespace GameClient {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ThrowsMessage;

class HostTest : public ClientTest {
 protected:
  // The cast is unchecked, so it holds only while the installed bridge is the desktop host.
  static Host::DesktopHost& TheHost() { return static_cast<Host::DesktopHost&>(Bridge::Get()); }
  static NativeModule& Native() { return *Client::Ins()->Native; }

  void InstallPorts() override {
    // Empty unless a test body sets it; such a test then calls Restart so that the hook runs
    // before the client starts again.
    if (prepare) prepare();
  }

  // Replaces a function of the host by one that notes its arguments in `calls`.
  void Watch(int number, HostValue result = {}) {
    // All watched functions share one list, so a test that watches several sees their calls in the
    // order they came.
    TheHost().Serve(number, "watched" + std::to_string(number), [this, result](const HostArgs& args) {
      calls.push_back(args);
      return result;
    });
  }

  static void Tap(const std::string& name) {
    // A failed ASSERT leaves this helper but not the test that called it; it is here to keep the
    // next line from dereferencing null.
    ASSERT_TRUE(Scenes::Find(name)) << name;
    SendClick(*Scenes::Find(name));
  }

  std::function<void()> prepare;
  std::vector<HostArgs> calls;
};

TEST_F(HostTest, AnAnswerArrivesOnceAndAFrameLater) {
  Watch(22);
  std::vector<std::string> heard;
  const auto note = [&](const HostAnswer& answer) { heard.push_back(answer ? answer->ToString() : "null"); };
  Native().ShowVideoAds("defaule", {}, {Native(), note});
  Native().ShowVideoAds("defaule", {}, {Native(), note});
  EXPECT_EQ(calls[0], (HostArgs{"defaule", -1, 2}));  // Start-up has used the first id.

  // Id 2 gets two answers and keeps the first. Id 3 gets valid JSON that is an array and not an
  // object, so it is heard as null. Nobody asked with id 99.
  TheHost().Answer(2, R"({"Status":true})");
  TheHost().Answer(2, "{}");
  TheHost().Answer(3, "[1]");
  TheHost().Answer(99, "{}");
  EXPECT_TRUE(heard.empty());
  RunFrames();
  EXPECT_THAT(heard, ElementsAre(R"({"Status":true})", "null"));
}

TEST_F(HostTest, EventsRunAtOnceAndWhatCannotWorkOfflineIsOff) {
  const ClientConfig& config = Client::Ins()->Config;
  EXPECT_FALSE(config.SupportIAP || config.SupportCDKey || config.SupportFeedback || config.UseBrivo);
  // No frame runs between the event and the check: unlike an answer, an event takes effect within
  // the call.
  TheHost().Raise("Config.Update", R"({"SupportCDKey":true})");
  EXPECT_TRUE(config.SupportCDKey);
}

TEST_F(HostTest, StartsEvenWhenTheHostAnswersGarbage) {
  prepare = [] {
    // Start-up passes the id of its request as the first argument, and gets back text that is not
    // JSON.
    TheHost().Serve(10, "init", [](const HostArgs& args) {
      TheHost().Answer(args[0], "oops");
      return HostValue();
    });
  };
  Restart();
  EXPECT_EQ(Client::Ins()->Config.TypeName, "test");
}

TEST_F(HostTest, AnUnknownFunctionIsNamed) {
  // Registers the number without a function behind it. That gives a different message from "fly"
  // below, a name the link does not know at all.
  TheHost().Serve(18, "", {});
  EXPECT_THAT([] { Native().Review(); }, ThrowsMessage<HostException>("NativeFunc review not found"));
  EXPECT_THAT([] { HostLink::Get().Call("fly"); }, ThrowsMessage<HostException>("NativeFunc fly not found in dict"));
}

TEST_F(HostTest, TheDeviceIdIsCleanedAndThenKept) {
  // The second row is the all-zero identifier with a space inside: it is recognised only once the
  // spaces are gone, and the device's own identifier takes its place.
  for (const auto& [given, kept] : {std::pair<std::string, std::string>{" a b ", "ab"},
                                    {"00000000-0000 -0000-0000-000000000000", DeviceUniqueIdentifier()}}) {
    // Without this the second row would find the "ab" stored by the first.
    PlayerPrefsAES::DeleteKey("UDID");
    Watch(5, given);
    EXPECT_EQ(NativeModule::GetDeviceID(), kept);
    // The host now gives another id, so an unchanged result shows that the first was stored and is
    // preferred.
    Watch(5, "another");
    EXPECT_EQ(NativeModule::GetDeviceID(), kept);
  }
}

TEST_F(HostTest, AVideoRewardsOnlyWhenWatchedToItsEnd) {
  std::vector<bool> results;
  Player().ShowVideo({Player(), [&](bool watched) { results.push_back(watched); }});
  // Stops 0.2 seconds short of the end, so that closing counts as unwatched; the second video runs
  // 0.2 seconds past it and needs no tap to close.
  RunSeconds(Host::VideoNetwork::VideoSeconds - 0.2);
  Tap("Close");
  RunSeconds(1);
  Player().ShowVideo({Player(), [&](bool watched) { results.push_back(watched); }});
  RunSeconds(Host::VideoNetwork::VideoSeconds + 0.2);
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_FALSE(Scenes::Find("VideoSheet(Clone)"));
  EXPECT_EQ(Host::VideoNetwork::ShownToday(), 2) << "a video closed early counts too";
}

// The day's videos run out for the day, and a clock set ahead and back again brings none back; a real new day does.
TEST_F(HostTest, TheDaysVideosStayCountedOverAClockSetAheadAndBack) {
  constexpr double kYear = 365.0 * 24 * 60 * 60;
  for (const double ahead : {kYear, 24.0 * 60 * 60, 60.0 * 60}) {
    SCOPED_TRACE(ahead);
    // Each round uses up the videos at a later time and then returns to the present, where the
    // count must still stand at the daily limit.
    SkipSeconds(ahead);
    while (Host::VideoNetwork::IsReady()) Host::VideoNetwork::CountShown();
    SkipSeconds(-ahead);
    EXPECT_FALSE(Host::VideoNetwork::IsReady());
    EXPECT_EQ(Host::VideoNetwork::ShownToday(), Host::VideoNetwork::VideosPerDay);
  }
  SkipSeconds(24.0 * 60 * 60);
  EXPECT_EQ(Host::VideoNetwork::ShownToday(), 0);
}

// The host answers whenever it likes; one that comes after the asker has gone runs nothing.
TEST_F(HostTest, AnAnswerAfterItsOwnerWentRunsNothing) {
  std::vector<std::string> heard;
  // Held by pointer so that the test can end the owner's life while its request is still open.
  auto asker = std::make_unique<Tracked>();
  Native().ShowVideoAds("defaule", {}, {*asker, [&](const HostAnswer&) { heard.push_back("gone"); }});
  // The first video is still playing, so this request ends unwatched at once and its answer waits
  // just for a frame. The tap below answers the first request, whose owner is gone by then.
  Native().ShowVideoAds("defaule", {}, {Native(), [&](const HostAnswer&) { heard.push_back("kept"); }});
  asker.reset();
  Tap("Close");
  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre("kept"));
}

// A second video asked for while one plays would play unseen beneath it, and pay after the player closed the one on
// top. Neither the game nor the host lets one start while another plays: the second ends unwatched at once.
TEST_F(HostTest, OneVideoPlaysAtATime) {
  std::vector<std::string> heard;
  const auto note = [&heard](std::string name) {
    return
        [&heard, name](const HostAnswer& answer) { heard.push_back(fmt::format("{} {}", name, answer->ToString())); };
  };
  Native().ShowVideoAds("defaule", {}, {Native(), note("first")});
  Native().ShowVideoAds("defaule", {}, {Native(), note("second")});
  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre(R"(second {"Status":false})"));
  Tap("Close");
  // Longer than a whole video: had the second been queued or hidden beneath the first, it would
  // end in this time and add a third entry.
  RunSeconds(Host::VideoNetwork::VideoSeconds + 1);
  EXPECT_THAT(heard, ElementsAre(R"(second {"Status":false})", R"(first {"Status":false})"));
  EXPECT_FALSE(Scenes::Find("VideoSheet(Clone)"));

  // A host that would stack them.
  HeldVideos& videos = ClientAdverts::Install<HeldVideos>();
  std::vector<std::string> results;
  for (const char* name : {"first", "second"}) {
    const auto record = [&results, name](bool watched) { results.push_back(fmt::format("{} {}", name, watched)); };
    Player().ShowVideo({Player(), record});
  }
  // The game itself turns the second away, before it reaches a network that would have taken it.
  EXPECT_EQ(videos.Playing.size(), 1u);
  EXPECT_THAT(results, ElementsAre("second false"));
  // Ends the held video by hand, which frees the game to ask for the next one.
  videos.Playing.front().OnFinish(true);
  Player().ShowVideo({Player(), [&](bool) {}});
  EXPECT_EQ(videos.Playing.size(), 2u) << "the next may come once the first has ended";
}

TEST_F(HostTest, ARectangleIsMeasuredFromTheTopLeft) {
  Watch(26);
  // On a screen of 540 by 960 units the left edge is 135 / 540 = 0.25 and the width 270 / 540 =
  // 0.5. The top edge lies at 480 + 240 = 720, which is 240 below the top, so 240 / 960 = 0.25;
  // the height is 0.25 as well.
  const SceneObject& rect = Build(R"(<Object pivot="0 0" pos="135 480" size="270 240"/>)");
  Client::Ins()->Ads->ShowNative(&rect, nullptr, "Native");
  // A null rectangle is logged and never reaches the host, hence the single call expected below.
  Client::Ins()->Ads->ShowNative(nullptr, nullptr, "Native");
  EXPECT_THAT(calls, ElementsAre(HostArgs{"Native", "0.25|0.25|0.5|0.25"}));
  EXPECT_THAT(TakeErrors(), ElementsAre("[AdModule]:ShowNative Rect is NULL"));
}

TEST_F(HostTest, TheHouseAdvertHidesOnItsDaysAndHours) {
  constexpr int kSunday = 3;  // of January 2027
  // The first pair is a span of weekdays with both ends included, which may wrap: [5,1] runs from
  // Friday to Monday. The second is a span of hours without its end, so 20 is hidden and 23 is
  // shown. A window that cannot be read hides nothing.
  const std::tuple<const char*, int, int, bool> cases[] = {
      {"[[5,1],[20,23]]", 5, 20, false},
      {"[[5,1],[20,23]]", 1, 22, false},
      {"[[5,1],[20,23]]", 2, 21, true},
      {"[[5,1],[20,23]]", 0, 23, true},
      {"[[1,1],[0,24]]", 0, 5, true},
      {"[[0,2],[9,18]]", 0, 9, false},
      {"[7]", 0, 0, true},
  };
  for (const auto& [window, weekday, hour, shown] : cases) {
    WallClock::Pin(WallClock::FromLocal({2027, 1, kSunday + weekday, hour}));
    EXPECT_EQ(AdShowTime(JArray::OptParse(window)).IsShow(), shown) << window << " " << weekday << " " << hour;
  }
}

TEST_F(HostTest, AnEventDropsAnUnpairedKeyAndSendsTextForWhatIsNoNumber) {
  // The pairs before the odd key are still sent, and the boolean goes as the text "True".
  StatEvent::获取金币.Trigger({"count", 1, "seen", true, "odd"});
  EXPECT_THAT(logLines, Contains(R"([Host] event 获取金币 {"count":1,"seen":"True"})"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Param should be pair!"));
}

TEST_F(HostTest, DailyMessagesAreScheduledOnLeavingUnlessSwitchedOff) {
  Watch(36);
  NotificationModule& notifications = *Client::Ins()->Notification;
  const auto message = std::make_shared<NotificationInfo>(NotificationInfo{"Loot", "Come back", {.Hour = 20}});
  notifications.AddRepeat(message);
  // Adding the same message again must not schedule it twice.
  notifications.AddRepeat(message);
  for (const bool isEnabled : {true, false}) {
    notifications.IsEnabled = isEnabled;
    // Pausing is what hands the messages to the host. The second round, switched off, must add no
    // call.
    runtime->SetPaused(true);
    runtime->SetPaused(false);
  }
  // Seconds at eight in the evening of the current local day; the host is given milliseconds,
  // hence the factor of 1000 below.
  const int64_t eight = WallClock::FromLocal(WallClock::LocalNow().StartOfDay().AddSeconds(20 * 3600));
  EXPECT_THAT(calls, ElementsAre(HostArgs{"Loot", "Come back", eight * 1000, true}));
}

TEST_F(HostTest, AnOfflineCatalogueIsSortedPricedAndSoldByTheHostAlone) {
  JArray catalogue;
  // Id 1 comes twice: the first entry, "big", wins, and "twin" is dropped although its order is
  // lowest. Sorting by order then puts "small" before "big".
  for (const auto& [id, order, storeID] : {std::tuple{1, 2, "big"}, {2, 1, "small"}, {1, 0, "twin"}}) {
    catalogue.Add(JObject{{"id", id},
                          {"name", storeID},
                          {"payload", JArray::OptParse("[[1000,60]]")},
                          {"info", JObject()},
                          {"usPrice", 0.99f},
                          {"cnPrice", 6},
                          {"order", order},
                          {"googlePlayID", storeID}});
  }
  prepare = [&] { Resources::Provide("OfflineIAP.json", catalogue.ToString()); };
  Restart();
  // The host's prices are keyed by store id. A product it does not mention falls back to its price
  // in dollars.
  TheHost().Raise("IAP.Update", R"({"big":"1,09 €"})");
  const std::vector<ProductPtr> products = Client::Ins()->IAP->GetProductList();
  ASSERT_EQ(products.size(), 2);
  EXPECT_EQ(products[0]->LocalPrice(), "$0.99");
  EXPECT_EQ(products[1]->LocalPrice(), "1,09 €");

  std::vector<std::string> received;
  // Cancelling reports no goods at all, while paying reports the payload of the product.
  for (const char* button : {"Cancel", "Pay"}) {
    products[0]->Consumable(
        {Native(), [&](const std::optional<JArray>& goods) { received.push_back(goods ? goods->ToString() : "none"); }},
        false);
    Tap(button);
    RunFrames(2);
  }
  EXPECT_THAT(received, ElementsAre("none", "[[1000,60]]"));
}

TEST(Goods, OnlyWellFormedDiamondsCountAndTheSumSaturates) {
  // Two entries count, 60 + 300 = 360. The others have another kind of goods, a negative amount,
  // no amount, no pair at all, or text for an amount.
  EXPECT_EQ(IAPModule::DiamondsIn(JArray::OptParse(R"([[1000,60],[1000,300],[1001,1],[1000,-5],[1000],7,[1000,"x"]])")),
            360);
  // 2147483647 + 9 would overflow an int, so the sum stops at the largest value.
  EXPECT_EQ(IAPModule::DiamondsIn(JArray::OptParse("[[1000,2147483647],[1000,9]]")), 2147483647);
}

}  // namespace
}  // namespace GameClient

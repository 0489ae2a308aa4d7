// The client's small parts: formatting, events, timers, red dots and configuration.
#include "client/events/notify.h"
#include "client/util/async_ext.h"
#include "client/util/s_utility.h"
#include "client/util/time_util.h"
#include "client/util/utility.h"
#include "engine/time/time.h"
#include "framework/json/json.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

using namespace testing;

// The suffix is chosen from the unrounded number, which is why 999999 becomes 1000K and not 1M.
// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Below a thousand no decimals are
// shown, whatever was asked for, and negative numbers get no suffix.
TEST(Formatting, BigNumbersTakeTheirSuffixBeforeRoundingHalvesToEven) {
  const std::tuple<int, int, std::string> cases[] = {
      {999, 2, "999"},      {1000, 2, "1K"}, {1500, 2, "1.5K"}, {1234567, 2, "1.23M"}, {2147483647, 2, "2.15B"},
      {999999, 2, "1000K"}, {2500, 0, "2K"}, {3500, 0, "4K"},   {-5000, 2, "-5000"}};
  for (const auto& [number, decimals, text] : cases) EXPECT_EQ(SUtility::Kit_FormatBigNum(number, decimals), text);
  EXPECT_EQ(SUtility::Kit_FormatBigNum(5e26, 2), "5AE");
  EXPECT_EQ(SUtility::Kit_FormatBigNum(9.99e25, 2), "99.9AD");
  EXPECT_EQ(SUtility::Kit_FormatBigNum(2.5, 2), "2");
}

// Zero gives an empty text, fractions of a second are dropped, and hours appear from 3600 seconds
// on and run past 99.
TEST(Formatting, DurationsAndDates) {
  const std::pair<float, std::string> cases[] = {{0, ""}, {59.9F, "00:59"}, {3600, "01:00:00"}, {360000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(SUtility::Kit_NumToTime(seconds), text);
  EXPECT_EQ(TimeUtil::FormatTime(0), "1970-01-01 00:00:00");
  // 31 days after the start of 1970 is 1 February, and 3723 seconds are 1 hour, 2 minutes and 3
  // seconds.
  EXPECT_EQ(TimeUtil::FormatTime(86400 * 31 + 3723, "dd/MM HH:mm:ss"), "01/02 01:02:03");

  const DateTime evening{2027, 3, 9, 21, 30};
  EXPECT_EQ(SUtility::Stamp_StampToTime(SUtility::Stamp_Date_23_59_59(evening)), (DateTime{2027, 3, 9, 23, 59, 59}));
}

// A parent takes its state from its children: attaching an unlit branch puts out a root that was
// lit by hand. Switching off one of two lit leaves changes nothing above them.
TEST(RedDots, ANodeIsLitWhileAnyChildIs) {
  Notify root, branch, left;
  auto right = std::make_unique<Notify>();
  root.SetNotify(true);
  branch.SetParent(root);
  EXPECT_FALSE(root.IsNotify());

  left.SetParent(branch);
  right->SetParent(branch);
  left.SetNotify(true);
  right->SetNotify(true);
  left.SetNotify(false);
  EXPECT_TRUE(root.IsNotify());

  // A destroyed child must leave its parent's list, or the next update would still count it, or
  // read freed memory.
  right.reset();
  left.SetNotify(false);
  EXPECT_FALSE(root.IsNotify());
}

// Item 2 keeps its continuation, so the loop halts there without blocking the caller. Calling it
// later runs item 3 and then the final callback, which leaves the 0.
TEST(SequentialLoop, WaitsForEachStep) {
  std::vector<int> seen;
  AsyncExt::Next pending;
  const auto block = [&](int item, AsyncExt::Next next) {
    seen.push_back(item);
    if (item == 2) {
      pending = next;
    } else {
      next();
    }
  };
  AsyncExt::ForEachAsync(std::vector{1, 2, 3}, block, [&] { seen.push_back(0); });
  EXPECT_THAT(seen, ElementsAre(1, 2));
  pending();
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 0));
}

class ClientHelpers : public ClientTest {
 protected:
  const ClientEvent<int> event;
  Tracked owner;
  std::vector<int> heard;
};

// The third listener removes a registration of its owner while the event is being sent. The first
// one with the same owner stays, since 2 is heard and 20 is not. The short-lived owner takes its
// listener with it, and after the restart 3 reaches nobody.
TEST_F(ClientHelpers, ListenersHearInOrderUntilRemovedOrGone) {
  auto shortLived = std::make_unique<Tracked>();
  event.Register(&owner, [&](int value) { heard.push_back(value); });
  event.Register(shortLived.get(), [&] { heard.push_back(-1); });
  event.Register(&owner, [&](int value) {
    heard.push_back(value * 10);
    event.Remove(&owner);
  });
  event.Trigger(1);
  shortLived.reset();
  event.Trigger(2);
  Restart();
  event.Trigger(3);
  EXPECT_THAT(heard, ElementsAre(1, -1, 10, 2));
}

// The exception does not reach whoever triggers the event, but listeners after the faulty one miss
// that round.
TEST_F(ClientHelpers, AListenerThatThrowsIsLoggedAndEndsTheRound) {
  event.Register(&owner, [] { throw std::runtime_error("broken"); });
  event.Register(&owner, [&](int value) { heard.push_back(value); });
  event.Trigger(1);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

// Timers already overdue fire by their date and not in the order they were added. Removal goes by
// date and owner, which drops the one at -2.
TEST_F(ClientHelpers, DateTimersFireOnceOldestFirst) {
  const int64_t now = SUtility::Stamp_NowDateTime();
  for (const int offset : {-1, 60, -3, -2}) {
    Utility::Ins()->AddTimer(now + offset, owner, [this, offset] { heard.push_back(offset); });
  }
  Utility::Ins()->RemoveTimer(now - 2, owner);
  RunSeconds(3);
  EXPECT_THAT(heard, ElementsAre(-3, -1));
  SkipSeconds(60);
  EXPECT_THAT(heard, ElementsAre(-3, -1, 60));
}

// The pass keeps to real time, also while the game runs fast or stands still, as under the level-up dialog.
TEST_F(ClientHelpers, IntervalTimersDoNotCatchUpAndKeepToRealTimeAtAnySpeed) {
  // Steps of 0.6 pass the interval of 1 at 1.2 seconds, and the count then starts again from zero.
  // Carrying the surplus over would fire on frames 2, 4 and 5 instead of 2, 4 and 6.
  int frame = 0;
  Utility::Ins()->AddUpdateTimer(1, owner, [&] { heard.push_back(frame); });
  for (const float scale : {1.0f, 0.0f, 0.5f, 3.0f}) {
    SCOPED_TRACE(scale);
    Engine::Time::SetScale(scale);
    heard.clear();
    for (frame = 1; frame <= 6; ++frame) runtime->Step(0.6);
    EXPECT_THAT(heard, ElementsAre(2, 4, 6));
  }
  // The scale is global and would otherwise slow or speed up whatever runs next.
  Engine::Time::SetScale(1);
}

// Each source keeps its rank whenever it arrives. SupportIAP is false because the back end
// overrules the host, and SupportShare is true because the partner overrules it.
TEST_F(ClientHelpers, ConfigurationTakesThePartnerOverTheBackEndOverTheHost) {
  EXPECT_EQ(Client::Ins()->Config.VorqGameAppID, "emberline");

  ClientConfig config;
  int changes = 0;
  config.OnChange = [&] { ++changes; };
  config.UpdateNativeConfig(JObject{{"SupportShare", false}, {"SupportIAP", true}, {"AdHideTime", JArray{1, 2}}});
  config.UpdateServerConfig(JObject{{"SupportIAP", false}, {"share_url", "link"}});
  config.UpdateThirdConfig(JObject{{"SupportShare", true}});
  EXPECT_TRUE(config.SupportShare);
  EXPECT_FALSE(config.SupportIAP);
  EXPECT_EQ(config.ShareURL, "link");
  // A setting that no source mentions keeps its default.
  EXPECT_EQ(config.TypeName, "test");
  EXPECT_EQ(config.AdHideTime->Count(), 2);

  // A null or a value of the wrong type from the partner still overrules the lower sources and
  // clears the setting, instead of letting theirs show through.
  config.UpdateThirdConfig(JObject{{"SupportShare", nullptr}, {"AdHideTime", 5}});
  config.UpdateThirdConfig(std::nullopt);
  EXPECT_FALSE(config.SupportShare);
  EXPECT_FALSE(config.AdHideTime);
  // The update without any data is announced too, which makes three changes above and two here.
  EXPECT_EQ(changes, 5);
}

}  // namespace
}  // namespace GameClient

/*
 * Checks the engine's basic helpers without starting an engine: logging, callbacks tied to an
 * owner, handles, random numbers, curves, dates and UTF-8. The log tests swap in a listener that
 * writes to a local variable, so they must put the earlier one back before that variable goes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "engine/assets/parse.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/time/wall_clock.h"

namespace Engine {

TEST(Log, TheListenerStillHearsErrorsWithTheConsoleOff) {
  std::string heard;
  const Log::Listener before = Log::SetListener([&](Log::Level, std::string_view line) { heard = line; });
  Log::SetConsoleEnabled(false);
  // Contain catches the exception and returns false; the listener gets the label, the message and
  // then a place in brackets.
  EXPECT_FALSE(Log::Contain("Saving", [] { throw std::runtime_error("disk full"); }));
  Log::SetListener(before);
  EXPECT_TRUE(heard.starts_with("Saving: disk full (")) << heard;
}

// An owner that may refuse callbacks while it still exists, as a closed screen does.
struct Door : Tracked {
  bool open = true;
  bool TakesCallbacks() const override { return open; }
};

TEST(Bound, RunsOnlyWhileItsOwnerLivesAndTakesCallbacks) {
  std::string ran;
  auto door = std::make_unique<Door>();
  const Bound<int> call(*door, [&](int n) { ran += fmt::format("{} ", n); });
  // Takes over the owner but not the signature, so it must fall silent together with call.
  const Bound<> reshaped = call.WithOwner<>([&] { ran += "reshaped "; });
  call(1), reshaped();
  door->open = false;
  EXPECT_FALSE(call);
  call(2), reshaped();
  door->open = true;
  // Refusal is not final: the same callback works again once its owner is open.
  call(3);
  door.reset();
  EXPECT_FALSE(call);
  call(4), reshaped();
  EXPECT_EQ(ran, "1 reshaped 3 ");
}

TEST(Log, AContainedErrorNamesTheLineThatContainedItAndANullHandleTheLineThatSetIt) {
  std::vector<std::string> heard;
  const Log::Listener before = Log::SetListener([&](Log::Level, std::string_view line) { heard.emplace_back(line); });
  Handle<Door> door;
  // Counts lines down to the assignment of the handle. A line added or removed between the two
  // makes the expected place wrong.
  [[maybe_unused]] const int setAt = __LINE__ + 3;
  {
    Door gone;
    door = &gone;
  }
  // Must stay directly above the call to Contain, whose line it predicts.
  const int containedAt = __LINE__ + 1;
  Log::Contain("Opening", [&] { door->open = true; });
  Log::SetListener(before);
#ifdef NDEBUG
  // With NDEBUG the message carries no place where the handle was set.
  const std::string set;
#else
  const std::string set = fmt::format(" (set at tests/engine/core_test.cpp:{})", setAt);
#endif
  EXPECT_THAT(heard, testing::ElementsAre(fmt::format("Opening: a null handle to Door was followed{} "
                                                      "(tests/engine/core_test.cpp:{})",
                                                      set, containedAt)));
}

TEST(Random, RangesExcludeTheirTopAndCosmeticDrawsLeaveTheRulesAlone) {
  SeedRandom(7);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(Random().Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range gives its lower bound.
  EXPECT_EQ(Random().Range(30, 30), 30);
  // The width of this range, 2^32 - 1, does not fit in an int.
  EXPECT_LT(Random().Range(INT_MIN, INT_MAX), INT_MAX);

  SeedRandom(7);
  const uint64_t first = Random().Bits();
  SeedRandom(7);
  // A draw from the cosmetic stream between seeding and drawing must not shift the other stream.
  CosmeticRandom().Bits();
  EXPECT_EQ(Random().Bits(), first);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootAndHoldsItsEnds) {
  const auto curve = Parsed<Curve>("0:0 0.1:1 0.8:1 1:0.5");
  // At 0.4 the curve runs between two keys of value 1, where a plain smooth spline could bulge
  // above 1. Times -1 and 9 lie outside the keys and take the end values.
  for (const auto& [time, value] : {std::pair{-1.0f, 0.0f}, {0.1f, 1}, {0.4f, 1}, {1, 0.5f}, {9, 0.5f}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  }
}

TEST(SmoothDamp, SettlesOnItsTargetWithoutPassingIt) {
  float value = 1000, velocity = 0;
  for (int frame = 0; frame < 180; ++frame) {
    // The velocity is carried from frame to frame by reference. 180 frames make 3 seconds, 15
    // times the smoothing time.
    value = SmoothDamp(value, 100, velocity, 0.2f, 1 / 60.0f);
    ASSERT_GE(value, 100);
  }
  EXPECT_NEAR(value, 100, 0.001);
}

TEST(DateTime, CrossesMonthsAndRefusesDatesThatDoNotExist) {
  EXPECT_EQ(DateTime::Parse("2028-02-28T23:59:59")->AddSeconds(1).ToString(), "2028-02-29T00:00:00");
  for (const char* text : {"2027-02-29T00:00:00", "2027-01-04", "", "2027-01-04T12:00:00Z"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  // Seconds beyond the calendar's reach are held at year 9999 rather than overflowing.
  EXPECT_EQ(DateTime::FromSeconds(INT64_MAX).Year, 9999);
}

TEST(Utf8, InvalidBytesReadAsReplacementCharacters) {
  // The cut-off sequence e7 81 gives one replacement character for each of its bytes.
  EXPECT_EQ(Utf8::Decode("a\xff火\xe7\x81"), U"a\ufffd火\ufffd\ufffd");
}

}  // namespace Engine

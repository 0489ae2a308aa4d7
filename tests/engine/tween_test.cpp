/*
 * Runs tweens on a box for set stretches of time and checks where the box stands, which callbacks
 * ran and how many tweens remain. Callbacks write into the shared string heard, so its text shows
 * both their number and their order. The last test ends the whole game and reads the record of
 * what stayed alive.
 */
#include "engine/time/tween.h"

#include "engine/leftovers.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
 protected:
  float X() const { return box->LocalPosition().x; }

  Handle<SceneObject> box = SceneObject::Create("Box");
  std::string heard;
};

TEST_F(TweenTest, WaitsEasesAndEndsExactlyOnItsValue) {
  Tweens::LocalMove(*box, {0.1f, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] { heard += "done"; });
  RunSeconds(0.4);
  box->SetLocalPosition({-0.7f, 0, 0});  // The start is read when the delay is over.
  RunSeconds(0.6);
  // Half a second into the move the default ease has covered three quarters of the way from -0.7
  // to 0.1: -0.7 + 0.75 * 0.8 = -0.1.
  EXPECT_NEAR(X(), -0.1f, 0.001f);
  RunSeconds(1);
  // Compared exactly, because the last update must set the end value itself and not a rounded sum.
  EXPECT_EQ(X(), 0.1f);
  EXPECT_EQ(heard, "done");
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderEvenWithinOneFrame) {
  Tweens::Sequence(*box)
      .AppendCallback([&] { heard += "start "; })
      .Append(Tweens::LocalMove(*box, {4, 0, 0}, 0.1f))
      .Join(Tweens::Scale(*box, Vec3{2}, 0.2f))
      .AppendInterval(0.1f)
      .AppendCallback([&] { heard += fmt::format("{} {} ", X(), box->LocalScale().x); })
      .Append(Tweens::LocalMove(*box, {8, 0, 0}, 0.2f).SetEase(Ease::Linear))
      .OnComplete([&] { heard += "end"; });
  // The tweens inside a sequence are not counted, only the sequence.
  EXPECT_EQ(Tweens::Count(), 1);
  runtime->Step(0.15);
  // This one step goes from 0.15 to 0.4. It finishes the scale at 0.2, passes the interval, calls
  // back at 0.3 and does half of the last move, from 4 to 6. The callback must already see the
  // finished values 4 and 2.
  runtime->Step(0.25);
  EXPECT_NEAR(X(), 6, 0.01f);
  RunSeconds(0.2);
  EXPECT_EQ(heard, "start 4 2 end");
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
  Tweens::LocalMove(*box, {1, 0, 0}, 0.5f).SetLoops(2, LoopType::Yoyo);
  const Tween ticking =
      Tweens::Sequence(*box).AppendInterval(0.5f).AppendCallback([&] { heard += '.'; }).SetLoops(kForever);
  RunSeconds(0.5);
  EXPECT_NEAR(X(), 1, 0.01f);
  // The yoyo is back at 0 after one second. The other sequence ticks at 0.5, 1.0 and 1.5, three
  // times within 1.6 seconds.
  RunSeconds(1.1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(heard, "...");
  EXPECT_TRUE(ticking.IsRunning());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileGameTimeStands) {
  Time::SetScale(0);
  Tweens::Scale(*box, Vec3{2}, 0.1f);
  Tweens::Shake(*box, 0.5f, 10).SetUnscaled();
  RunSeconds(0.1);
  EXPECT_NE(box->LocalPosition(), Vec3{0});
  RunSeconds(0.5);
  EXPECT_EQ(box->LocalPosition(), Vec3{0});
  EXPECT_EQ(box->LocalScale(), Vec3{1});
}

TEST_F(TweenTest, ACallbackMayKillClearDestroyOrThrow) {
  const std::function<void()> interruptions[] = {[&] { Tweens::Kill(*box); }, Tweens::Clear, [&] { box->Destroy(); },
                                                 [] { throw std::runtime_error("oops"); }};
  for (const auto& interrupt : interruptions) {
    // A new box for each round, since one of the interruptions destroys it. The lambdas read the
    // member, so they act on the current box.
    box = SceneObject::Create("Box");
    Tweens::Sequence(*box).AppendCallback(interrupt).AppendInterval(0.1f).AppendCallback([&] { heard += "too late"; });
    RunSeconds(0.3);
    EXPECT_EQ(Tweens::Count(), 0);
  }
  EXPECT_EQ(heard, "");
  // Only the thrown exception is recorded as an error. It ends its sequence but does not reach
  // RunSeconds, and the other three interruptions are silent.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

struct Keeper : Tracked {
  std::shared_ptr<Keeper> self;  // A cycle, as a leak makes it.
  float value = 0;
};

Routine Forever() {
  for (;;) co_await Seconds(1);
}

// What outlives the game is named by kind and type, and what ends with its owner is not.
TEST_F(TweenTest, ARunNamesWhatItLeavesAliveAndNothingThatEndedWithItsOwner) {
  const auto kept = std::make_shared<Keeper>();
  kept->self = kept;
  Tweens::Field(*kept, kept->value, 1.0f, 100);
  StartFreeRoutine(Forever());
  // This call and the move below belong to the box and end with it, so neither may appear in the
  // lists, though both have 100 seconds to go.
  CallAfter(*box, 100, [] {});
  Tweens::LocalMove(*box, {1, 0, 0}, 100);
  RunFrames(2);
  runtime.reset();

  const Leftovers& left = LastRunLeftovers();
  EXPECT_THAT(left.Routines, testing::ElementsAre(testing::Pair(testing::StartsWith("free routine of"), 1)));
  EXPECT_THAT(left.Tweens, testing::ElementsAre(testing::Pair("Keeper", 1)));
  EXPECT_THAT(left.Handles, testing::ElementsAre(testing::Pair("Keeper", 1)));
  EXPECT_TRUE(left.Objects.empty());
  EXPECT_THAT(left.Describe(), testing::HasSubstr("routines: 1 free routine of"));

  // Without this the keeper would hold itself forever, even after the local pointer is gone.
  kept->self.reset();
  // Gives the fixture a running game again in place of the one ended above.
  runtime.emplace(options);
}

}  // namespace
}  // namespace Engine

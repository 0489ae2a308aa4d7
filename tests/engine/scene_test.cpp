/*
 * Runs small scenes frame by frame and checks how components, handles, rectangles, scene loading,
 * events and routines behave. Witness components and Walker routines append words to the journal
 * that SceneTest inherits; Take returns the text and empties it, so an expectation covers just
 * what was written since the Take before. Destroy takes full effect in the next frame, so a test
 * runs one before it expects a handle to be dead. The expected frame counts rest on 60 frames to a
 * second of real time.
 */
#include "engine/assets/resources.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/life_handle.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes each call that it gets into a shared journal.
class Witness : public Component {
 public:
  Witness(std::string& journal, std::function<void()> onUpdate = {}) : journal(journal), onUpdate(onUpdate) {}

 private:
  void Note(std::string_view call) { journal += fmt::format("{}.{} ", Object().Name(), call); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    Note("update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

  std::string& journal;
  std::function<void()> onUpdate;
};

// Comes first among the bases, so that it outlives the engine.
struct Journal {
  std::string Take() { return std::exchange(journal, {}); }
  std::string journal;
};

class SceneTest : public Journal, public EngineTest {};

TEST_F(SceneTest, ComponentsHearTheirLifeInOrder) {
  SceneObject& a = SceneObject::Create("a");
  a.SetActive(false);
  a.AddComponent<Witness>(journal);
  const Handle<Witness> inner = SceneObject::Create("b", &a).AddComponent<Witness>(journal);
  RunFrames();
  // Nothing is created or started below an inactive parent: `b` is itself active but waits for
  // `a`.
  EXPECT_EQ(Take(), "");

  a.SetActive(true);
  RunFrames();
  EXPECT_EQ(Take(), "a.create b.create a.enable b.enable a.start b.start a.update b.update ");

  inner->SetEnabled(false);
  runtime->SetPaused(true);
  RunFrames();
  runtime->SetPaused(false);
  EXPECT_EQ(Take(), "b.disable a.pause a.resume ");

  a.Destroy();
  EXPECT_TRUE(inner);
  RunFrames();
  // `a` still gets the update of the frame in which it is destroyed. `b` was disabled earlier, so
  // it goes straight to destroy without a second disable.
  EXPECT_EQ(Take(), "a.update a.disable a.destroy b.destroy ");
  SceneObject::Create("reuses the slot");
  EXPECT_FALSE(inner);
  EXPECT_THROW(inner->IsEnabled(), std::logic_error);
}

// A handle is read as a pointer only where the code says so, so that a dead one is never followed unseen.
static_assert(!std::is_convertible_v<Handle<SceneObject>, SceneObject*>);
static_assert(!std::is_convertible_v<Handle<SceneObject>, bool>);
static_assert(!std::is_convertible_v<LifeHandle<Witness>, Witness*>);

TEST_F(SceneTest, ADeadHandleEqualsNullAndNoObjectMadeInItsSlot) {
  SceneObject& first = SceneObject::Create("first");
  const Handle<SceneObject> handle = first, copy = first;
  const uint64_t firstId = first.InstanceId();
  EXPECT_TRUE(handle == &first && handle == copy && handle != nullptr);
  first.Destroy();
  RunFrames();
  SceneObject& next = SceneObject::Create("reuses the slot");
  // The lower 32 bits of the id are equal when the slot is reused; without that the checks against
  // `next` would prove nothing.
  ASSERT_EQ(static_cast<uint32_t>(next.InstanceId()), static_cast<uint32_t>(firstId));
  EXPECT_TRUE(!handle && handle == nullptr && handle == copy);
  EXPECT_TRUE(handle != &next && handle != Handle<SceneObject>(next));
}

TEST_F(SceneTest, AnUpdateMayThrowDeactivateOrDestroyAndTheFrameGoesOn) {
  SceneObject& a = SceneObject::Create("a");
  SceneObject& b = SceneObject::Create("b");
  SceneObject& c = SceneObject::Create("c");
  // Destroy is deferred, so the callback can go on using `a`, while SetActive(false) disables the
  // components at once.
  a.AddComponent<Witness>(journal, [&] {
    a.Destroy();
    a.SetActive(false);
    b.SetActive(false);
    throw std::runtime_error("broken");
  });
  b.AddComponent<Witness>(journal);
  c.AddComponent<Witness>(journal);
  Take();
  RunFrames(2);
  // All three start before the first update. The update of `a` disables `b` ahead of its turn, so
  // `b` never updates; `a.destroy` closes the first frame, and only `c` is left for the second.
  EXPECT_EQ(Take(), "a.start b.start c.start a.update a.disable b.disable c.update a.destroy c.update ");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness on a: broken")));
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndReparentingCanKeepTheWorldPlace) {
  SceneObject& root = Build(R"(
    <Object size="1000 600" scale="0.5" pos="10 0">
      <Object name="Bar" anchor="top-fill" size="0 100" inset="20 0 80 0" pos="0 -10"/>
      <Object name="Turned" rotation="90" scale="2"/>
    </Object>)");
  SceneObject& bar = *root.Find("Bar");
  // The root is 1000 * 0.5 = 500 wide round x = 10, so its left edge is -240. Insets of 20 and 80
  // put the bar's left edge at -240 + 10 = -230 and make it (1000 - 100) * 0.5 = 450 wide. Its top
  // is 150 - 5 = 145, and with a height of 50 it begins at 95.
  EXPECT_EQ(bar.WorldRect(), (Rect{{-230, 95}, {450, 50}}));
  root.SetSize({2000, 600});
  EXPECT_EQ(bar.WorldRect(), (Rect{{-480, 95}, {950, 50}}));

  bar.SetParent(root.Find("Turned"), Keep::World);
  EXPECT_NEAR(Length(bar.WorldRect().min - Vec2{-480, 95}), 0, 0.01);
  EXPECT_NEAR(Length(bar.WorldRect().size - Vec2{950, 50}), 0, 0.01);
  // `bar` is by now below `root` through `Turned`, so this would close a cycle.
  EXPECT_THROW(root.SetParent(&bar), std::logic_error);
}

TEST_F(SceneTest, FindTriesEveryChildOfAName) {
  SceneObject& root =
      Build(R"(<Object><Object name="Group"/><Object name="Group"><Object name="X"/></Object></Object>)");
  ASSERT_EQ(root.Find("Group/X"), &root.Child(1).Child(0));
  root.Child(1).Destroy();
  // No frame has run since Destroy, yet the doomed object is no longer found.
  EXPECT_EQ(root.Find("Group/X"), nullptr);
}

TEST_F(SceneTest, LoadingReplacesAllButTheKeptRootsAndABadSceneChangesNothing) {
  Resources::Provide("Field.xml", R"(<Scene><Object name="Tree"/></Scene>)");
  const Handle<SceneObject> kept = SceneObject::Create("Kept");
  const Handle<SceneObject> other = SceneObject::Create("Other");
  Scenes::KeepAcrossLoads(*kept);

  Scenes::Load("Nowhere");
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
  // The name finds Field.xml in spite of its case.
  Scenes::LoadInBackground("field");
  RunFrames();
  // The old scene lives through the first frame of a background load; the swap comes in the
  // second.
  EXPECT_TRUE(other && Scenes::IsLoading());
  RunFrames();
  EXPECT_TRUE(kept && !other && Scenes::Find("Tree") && !Scenes::IsLoading());
}

TEST_F(SceneTest, ListenersEndWithTheirOwnerAndMayEditTheEventWhileItIsRaised) {
  Event<int> event;
  Tracked first, second;
  auto third = std::make_unique<Tracked>();
  event.Add(first, [&](int n) {
    journal += fmt::format("first{} ", n);
    event.Remove(first);
    event.Remove(second);
  });
  event.Add(second, [&](int) { journal += "second "; });
  event.Add(*third, [&](int n) { journal += fmt::format("third{} ", n); });
  // `first` removes `second` before its turn, so `second` is skipped in this very round, while
  // `third` is still called.
  event.Invoke(1);
  third.reset();
  event.Invoke(2);
  EXPECT_EQ(journal, "first1 third1 ");
}

class Walker : public Component {
 public:
  Routine Walk(std::string* journal) {
    *journal += "set off ";
    co_await Seconds(1);
    co_await Rest(journal);
    *journal += "arrived ";
  }
  Routine Rest(std::string* journal) {
    co_await Until([this] { return IsEnabled(); });
    *journal += "rested ";
  }
  Routine Vanish(std::string* journal) {
    Object().SetActive(false);
    Object().SetActive(true);
    *journal += "vanished ";
    co_await NextFrame();
    *journal += "returned ";
  }
  Routine Stumble() {
    co_await EndOfFrame();
    throw std::runtime_error("a stone");
  }
  Routine Hurry(std::string* journal) {
    co_await Stumble();
    *journal += "arrived ";
  }
  Routine WaitFor(Wait wait, int64_t* endFrame) {
    co_await std::move(wait);
    *endFrame = Time::Frame();
  }
};

TEST_F(SceneTest, RoutinesWaitOnGameTimeAndNest) {
  auto& walker = SceneObject::Create("w").AddComponent<Walker>();
  Time::SetScale(2);
  const RunningRoutine walk = walker.StartRoutine(walker.Walk(&journal));
  // At double speed a second of game time is 30 frames; the routine is still waiting after those
  // and goes on in the next.
  RunFrames(30);
  EXPECT_EQ(Take(), "set off ");
  RunFrames();
  EXPECT_EQ(Take(), "rested arrived ");
  EXPECT_FALSE(walk.IsRunning());

  // The exception passes from Stumble up through Hurry, ends both and is logged once.
  walker.StartRoutine(walker.Hurry(&journal));
  RunFrames(2);
  EXPECT_EQ(Take(), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Walker: a stone")));
  EXPECT_EQ(Routines::Count(), 0);
}

// A wait on real time keeps to the real clock whatever the game's speed, also while the game stands still; a wait on
// game time follows the speed.
TEST_F(SceneTest, ARoutinesWaitOnRealTimeIgnoresTheTimeScaleAndOneOnGameTimeFollowsIt) {
  auto& walker = SceneObject::Create("w").AddComponent<Walker>();
  for (const float scale : {1.0f, 0.0f, 0.5f, 2.0f, 4.0f}) {
    SCOPED_TRACE(scale);
    Time::SetScale(scale);
    int64_t realEnd = 0, gameEnd = 0;
    const int64_t start = Time::Frame();
    walker.StartRoutine(walker.WaitFor(RealSeconds(1), &realEnd));
    walker.StartRoutine(walker.WaitFor(Seconds(1), &gameEnd));
    // Enough for the longest wait that ends, the one at half speed: 60 / 0.5 = 120 frames.
    RunFrames(150);
    EXPECT_EQ(realEnd - start, 60);
    if (scale == 0) {
      EXPECT_EQ(gameEnd, 0);
    } else {
      EXPECT_EQ(gameEnd - start, std::lround(60 / scale));
    }
  }
  Time::SetScale(1);
  walker.Object().Destroy();
  RunFrames();
}

TEST_F(SceneTest, ABoundRoutineEndsWithDeactivationAndAFreeOneOnlyWithItsObject) {
  auto& walker = SceneObject::Create("w").AddComponent<Walker>();
  walker.StartRoutine(walker.Walk(&journal));
  StartFreeRoutine(walker.Walk(&journal));
  walker.StartRoutine(walker.Vanish(&journal));
  RunSeconds(2);
  // Vanish ends the bound walk and itself by deactivating the object, but runs on to its next
  // co_await, hence `vanished` without `returned`. Switching the object back on revives neither;
  // the free walk alone arrives.
  EXPECT_EQ(Take(), "set off set off vanished rested arrived ");

  StartFreeRoutine(walker.Walk(&journal));
  CallAfter(walker, 1, [&] { journal += "late "; });
  walker.Object().Destroy();
  RunSeconds(2);
  // Destroying the object ends the free walk and the pending call before their second is up.
  EXPECT_EQ(Take(), "set off ");
  EXPECT_EQ(Routines::Count(), 0);
}

}  // namespace
}  // namespace Engine

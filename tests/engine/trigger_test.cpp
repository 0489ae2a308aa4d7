/*
 * Moves, scales and switches triggers, runs a few frames and compares what was reported. Listen
 * adds + or - and the other object's name to one shared string. Hear returns that string and
 * empties it, so each call tells only what changed since the last.
 */
#include "engine/physics/trigger.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

class TriggerTest : public EngineTest {
 protected:
  SceneObject& Ball(const std::string& name, Vec3 position) {
    SceneObject& ball = SceneObject::Create(name);
    ball.SetPosition(position);
    ball.AddComponent<CircleTrigger>();
    return ball;
  }

  void Listen(SceneObject& object) {
    Trigger& trigger = object.Require<Trigger>();
    trigger.ContactBegan.Add(trigger, [this](Trigger& other) { heard += '+' + other.Object().Name(); });
    trigger.ContactEnded.Add(trigger, [this](Trigger& other) { heard += '-' + other.Object().Name(); });
  }

  std::string Hear() {
    RunFrames(4);
    return std::exchange(heard, "");
  }

  std::string heard;
};

TEST_F(TriggerTest, ContactsBeginAndEndOnceAndInOrder) {
  SceneObject& a = Ball("a", {0.9f, 0, 5});
  SceneObject& b = Ball("b", {0, -0.9f, 0});
  SceneObject& c = Ball("c", {0.8f, 0.8f, 0});
  SceneObject& sensor = Ball("sensor", Vec3{0});
  Listen(sensor);
  EXPECT_EQ(Hear(), "+a+b");
  a.Translate({1, 0, 0});
  b.SetActive(false);
  // c lies about 1.13 from the sensor, out of reach until its scale doubles. a was heard at 0.9
  // although its depth is 5: only x and y count.
  c.SetLocalScale(Vec3{2});
  EXPECT_EQ(Hear(), "-a-b+c");

  // c is still in reach, but switching the sensor off drops its contact without a "-c", and
  // WatchOnly keeps it from beginning again.
  b.SetActive(true);
  sensor.SetActive(false);
  sensor.SetActive(true);
  sensor.Require<Trigger>().WatchOnly(b.GetComponent<Trigger>());
  EXPECT_EQ(Hear(), "+b");
}

TEST_F(TriggerTest, ABoxTurnsWithItsObject) {
  Ball("along", {3, 3, 0});
  Ball("beside", {3, 0, 0});
  Build(R"(<BoxTrigger pos="1 1" width="0.2" height="0.2"/>)").SetName("box");
  // This box overlaps the upright bounds of the turned one but not the box itself: it is 1.41 off
  // the long axis, and they would touch at 1.21.
  Build(R"(<BoxTrigger pos="1 3" width="1" height="1"/>)").SetName("far box");
  Listen(Build(R"(<BoxTrigger rotation="45" offset="3 0" width="6" height="1"/>)"));
  EXPECT_EQ(Hear(), "+along+box");
}

TEST_F(TriggerTest, ATriggerSwitchedOffByItsListenerHearsNoMore) {
  Ball("a", Vec3{0});
  Ball("b", Vec3{0});
  SceneObject& shot = Ball("shot", Vec3{0});
  Listen(shot);
  shot.Require<Trigger>().ContactBegan.Add(shot, [&](Trigger&) { shot.SetActive(false); });
  EXPECT_EQ(Hear(), "+a");
}

}  // namespace
}  // namespace Engine

/*
 * Builds small scenes from XML, advances time and compares the posed objects with values worked
 * out from their keys. Posing is a separate step from running frames, so each check calls Pose or
 * PoseAll first.
 */
#include "engine/animation/animator.h"

#include "engine/assets/xml.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, AClipIsMeasuredFromTheRestPoseAndStartsAgainWithItsObject) {
  SceneObject& root = Build(R"(
    <Object><Animator/>
      <SpriteRenderer name="Dot" pos="1 0" scale="2" sprite="Effects/glow">
        <Keys delay="0.5" x="0:0 1:4" grow="0:1 1:3" alpha="0:1 1:0" frames="0.4:Effects/spark"/>
      </SpriteRenderer>
    </Object>)");
  const SpriteRenderer& dot = root.Child(0).Require<SpriteRenderer>();
  // The delay counts towards the length: 0.5 + 1.
  EXPECT_EQ(root.Require<Animator>().ClipLength(""), 1.5f);
  for (int use = 0; use < 2; ++use) {
    Animator::PoseAll();
    // During the delay the sprite is invisible, although its first alpha key is 1.
    EXPECT_EQ(dot.Color.a, 0);
    RunSeconds(1);
    Animator::PoseAll();
    // After 1 second the keys stand at 0.5: x is 1 + 2 = 3, scale 2 * 2 = 4, alpha 0.5, and the
    // frame at 0.4 has been reached.
    EXPECT_NEAR(dot.Object().Position().x, 3, 0.01f);
    EXPECT_NEAR(dot.Object().LocalScale().y, 4, 0.01f);
    EXPECT_NEAR(dot.Color.a, 0.5f, 0.01f);
    EXPECT_EQ(dot.Sprite, Sprite::Find("Effects/spark"));
    root.SetActive(false);
    // Switching the object off and on rewinds the clip, so the second pass must see the same
    // values.
    root.SetActive(true);
  }
}

TEST_F(AnimatorTest, TriggersAndParametersChangeTheState) {
  SceneObject& root = Build(R"(
    <Object>
      <Animator>
        <State name="Idle"/>
        <State name="Attack" trigger="Attack" next="Idle"/>
        <State name="Left" parameter="Move" equals="1"/>
      </Animator>
      <Keys name="Arm" state="Attack" spin="0:90 0.5:180"/>
    </Object>)");
  Animator& animator = root.Require<Animator>();
  animator.SetTrigger("Attack");
  animator.Pose();
  EXPECT_EQ(root.Child(0).LocalRotation().z, 90);
  RunSeconds(0.6);
  animator.Pose();
  // Attack lasts 0.5 seconds and then gives way to Idle, which has no keys for Arm, so the rest
  // rotation returns.
  EXPECT_EQ(root.Child(0).LocalRotation().z, 0);
  animator.SetInteger("Move", 2);
  EXPECT_EQ(animator.StateName(), "Idle");
  animator.SetInteger("Move", 1);
  EXPECT_EQ(animator.StateName(), "Left");

  // Key times must rise; 1 before 0 is refused while the scene is built.
  EXPECT_THROW(Build(R"(<Keys x="1:0 0:1"/>)"), ContentError);
}

}  // namespace
}  // namespace Engine

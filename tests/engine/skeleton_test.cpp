/*
 * Plays skeleton animations for set stretches of time and checks poses, completion, blending and
 * the drawn outline. Stick is a one-bone figure whose poses can be worked out by hand, while the
 * last tests load figures from the resources. Figure puts a Skeleton on a new object, and
 * RunSeconds moves its animation on.
 */
#include "engine/animation/skeleton.h"

#include "engine/assets/xml.h"
#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class SkeletonTest : public EngineTest {
 protected:
  Skeleton& Figure(const std::string& path) {
    return Build("<Object><Skeleton figure='" + path + "'/></Object>").Require<Skeleton>();
  }

  // `idle` loops without moving the bone; `spin` takes x from 0 to 100 and the rotation from 0 to
  // 360 within one second.
  Skeleton& Stick() {
    Resources::Provide("Stick.skeleton", R"(<Skeleton>
      <Bone name="root"/>
      <Animation name="idle" length="1" plays="0"/>
      <Animation name="spin" length="1">
        <Track bone="root" channel="x" keys="0 0 0  1 100 1"/>
        <Track bone="root" channel="rotate" keys="0 0 0  1 360 1"/>
      </Animation>
    </Skeleton>)");
    return Figure("Stick");
  }

  // The box round what the skeleton draws, at a pixel to a canvas unit, from its feet.
  static Rect DrawnBox(Skeleton& skeleton) {
    const Vec2 feet(1000);
    DrawList list;
    list.Begin(feet * 2.0f);
    list.SetView(Affine::Of(feet, 0, Vec2(kCanvasUnitsPerWorldUnit)));
    skeleton.Draw(list);
    if (list.Batches().empty()) return {};
    // Only the first batch is measured, so a second one would go unnoticed without this check.
    EXPECT_EQ(list.Batches().size(), 1u);
    Vec2 low = feet * 2.0f, high(0);
    for (const DrawList::Vertex& vertex : list.Batches().front().Vertices) {
      low = {std::min(low.x, vertex.Pixel.x), std::min(low.y, vertex.Pixel.y)};
      high = {std::max(high.x, vertex.Pixel.x), std::max(high.y, vertex.Pixel.y)};
    }
    return Rect::Between(low - feet, high - feet);
  }
};

TEST_F(SkeletonTest, AnAnimationFollowsItsTimeScaleAndHoldsItsLastPose) {
  Skeleton& stick = Stick();
  stick.Play("spin", 2);
  stick.SetTimeScale(2);
  RunSeconds(0.75);
  stick.SetTimeScale(0);
  RunSeconds(1);
  // 0.75 s at double speed is 1.5 s, the middle of the second play, and the time at speed 0 adds
  // nothing. One frame at double speed moves x by 100 / 30 = 3.3, which the tolerance covers.
  EXPECT_NEAR(stick.CurrentPose()[0].X, 50, 4);
  EXPECT_FALSE(stick.IsComplete());

  stick.SetTimeScale(1);
  RunSeconds(0.7);
  EXPECT_FALSE(stick.Play("missing"));
  EXPECT_EQ(stick.Duration("missing"), 0);
  EXPECT_TRUE(stick.IsComplete());
  EXPECT_EQ(stick.CurrentPose()[0].X, 100);
}

TEST_F(SkeletonTest, ALoopNeverCompletesAndIsNotRestarted) {
  Skeleton& stick = Stick();
  RunSeconds(0.6);
  stick.Play("idle");
  RunSeconds(0.6);
  // A new skeleton already plays `idle`. 0.6 + 0.6 = 1.2 s exceeds its length of 1 only because
  // Play left it running; a restart would stand at 0.6.
  EXPECT_TRUE(stick.HasPlayedThrough());
  EXPECT_FALSE(stick.IsComplete());
}

TEST_F(SkeletonTest, AFadeBlendsTheShortWayRoundButNotAcrossLives) {
  Skeleton& stick = Stick();
  stick.Play("spin");
  RunSeconds(1.1);
  stick.FadeIn("idle", 1);
  RunSeconds(0.5);
  EXPECT_NEAR(stick.CurrentPose()[0].X, 50, 2);
  // From 360 to 0 the short way is no turn at all; a plain blend would stand near 180 here.
  EXPECT_EQ(stick.CurrentPose()[0].Rotation, 360);

  stick.Object().SetActive(false);
  stick.Object().SetActive(true);
  EXPECT_EQ(stick.AnimationName(), "idle");
  EXPECT_EQ(stick.CurrentPose()[0].X, 0);
}

TEST_F(SkeletonTest, AHeroStandsOnItsFeetFallsBackwardsAndFadesAway) {
  Skeleton& hero = Figure("Figures/Hero1001");
  const Rect standing = DrawnBox(hero);
  EXPECT_NEAR(standing.min.y, -10, 5);
  EXPECT_NEAR(standing.Max().y, hero.Height() * kCanvasUnitsPerWorldUnit, 10);

  hero.Play("die");
  RunSeconds(0.7);
  EXPECT_LT(DrawnBox(hero).min.x, standing.min.x - 40);
  RunSeconds(0.5);
  EXPECT_EQ(DrawnBox(hero), Rect{});
}

TEST_F(SkeletonTest, EveryFighterHasItsAnimationsAndItsPortrait) {
  for (const std::string prefix : {"Figures/Hero", "Figures/Enemy"}) {
    const std::vector<std::string> paths = Resources::List(prefix, ".skeleton");
    // An empty list would let the loop below pass without checking a single figure.
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) {
      const Skeleton& figure = Figure(path);
      for (const char* name : {"idle", "move", "show", "die", "win", "skill"}) {
        EXPECT_TRUE(figure.HasAnimation(name)) << path << " " << name;
      }
      EXPECT_EQ(figure.Duration("atk"), 1) << path;
      // `Figures/Hero1001` needs the portrait `HeroIcon/1001`.
      EXPECT_TRUE(Sprite::Find("HeroIcon/" + path.substr(prefix.size()))) << path;
    }
  }
}

}  // namespace
}  // namespace Engine

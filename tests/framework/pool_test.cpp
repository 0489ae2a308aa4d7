/*
 * Checks that a pool reuses the instances returned to it, how it reports objects it does not know
 * or has lost, and which instance a singleton answers with. Destroyed objects go at the end of a
 * frame, so the tests run one before looking at handles.
 */
#include "framework/util/pool.h"

#include "engine/scene/life_handle.h"
#include "framework/util/singleton.h"
#include "support/engine_test.h"

namespace VorqPlugin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PoolTest : public EngineTest {
 protected:
  Pool& pool = SceneObject::Create("Pool").AddComponent<Pool>();
  const Asset<Template> arrow = Template::Decode({"Arrow", "<Object/>"});
};

TEST_F(PoolTest, AReturnedInstanceIsReusedAsANewLife) {
  SceneObject& first = pool.Spawn(arrow);
  const LifeHandle<Component> firstLife = first.AddComponent<Component>();
  // The first instance is still in use, so the pool has to make another.
  EXPECT_NE(&pool.Spawn(arrow), &first);
  pool.DespawnAll(arrow);
  EXPECT_FALSE(first.IsActive());

  SceneObject& quiver = Build("<Object pos='1 1'/>");
  // Both instances are idle now, and the one spawned first comes back first.
  ASSERT_EQ(&pool.Spawn(arrow, {3, 4, 0}, {0, 0, 90}, &quiver), &first);
  EXPECT_EQ(first.Position(), Vec3(3, 4, 0));
  EXPECT_EQ(first.Rotation().z, 90);
  EXPECT_EQ(first.Parent(), &quiver);
  // The object is the same, but a LifeHandle from its earlier use no longer holds.
  EXPECT_FALSE(firstLife);
}

TEST_F(PoolTest, StrangersAndLostInstancesAreLogged) {
  const Handle<SceneObject> stranger = SceneObject::Create("Stranger");
  pool.Despawn(stranger.Get());
  // The instance is destroyed while it lies idle in the pool. The next Spawn logs the loss and
  // still delivers a new one.
  SceneObject& lost = pool.Spawn(arrow);
  pool.Despawn(lost);
  lost.Destroy();
  RunFrames();
  const Handle<SceneObject> fresh = pool.Spawn(arrow);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Stranger 没有找到"), HasSubstr("生成物体:Arrow")));
  EXPECT_FALSE(stranger);

  // This destroys even the instance in use and forgets the template, so DespawnAll throws
  // afterwards.
  pool.Clean(true);
  RunFrames();
  EXPECT_FALSE(fresh);
  EXPECT_THROW(pool.Despawn(nullptr), std::invalid_argument);
  EXPECT_THROW(pool.DespawnAll(arrow), std::invalid_argument);
}

struct Lamp : Singleton<Lamp> {};

TEST_F(PoolTest, ASingletonIsTheNewestInstanceUntilThatOneGoes) {
  Lamp& older = SceneObject::Create("Older").AddComponent<Lamp>();
  Lamp& newer = SceneObject::Create("Newer").AddComponent<Lamp>();
  // Destroying the older instance must not clear the entry that the newer one has taken over.
  older.Object().Destroy();
  RunFrames();
  EXPECT_EQ(Lamp::Ins(), &newer);
  newer.Object().Destroy();
  RunFrames();
  EXPECT_FALSE(Lamp::Ins());
}

}  // namespace
}  // namespace VorqPlugin

/*
 * Builds objects from XML templates and checks what comes out, then does the same for packed
 * bundles. Two small components offer the templates fields, an event and an action to fill in.
 * Resources::Provide supplies a file under a path, and must come before the Build that uses its
 * tag. Build hangs the result under Test(Clone), where the tests look objects up by path, or it
 * throws a ContentError that names file and line.
 */
#include "engine/assets/template.h"

#include "engine/assets/binder.h"
#include "engine/assets/bundle.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct TestBell : Component {
  void Bind(Binder& bind) override {
    bind.Field("tone", tone);
    bind.Field("onRing", onRing);
    bind.Field("sheet", sheet);
  }
  std::string tone;
  Event<int> onRing;
  Asset<TextAsset> sheet;
};

struct TestTower : Component {
  // Each name serves twice: as an attribute of the tag, and as the id that is looked for when the
  // attribute is left out. The tower below sets neither bell nor steps and gets both by id.
  void Bind(Binder& bind) override {
    bind.Field("bell", bell);
    bind.Field("steps", steps);
    bind.Action("Count", &TestTower::Count);
  }
  void Count(int strokes) { total += strokes; }
  Handle<TestBell> bell;
  std::vector<Handle<SceneObject>> steps;
  int total = 0;
};

const ComponentType<TestBell> kTestBell("TestBell");
const ComponentType<TestTower> kTestTower("TestTower");

using TemplateTest = EngineTest;

TEST_F(TemplateTest, WidgetsTakeParametersChildrenAndIdsFromTheirUser) {
  Resources::Provide("Kit/Belfry.xml", R"(
    <Widget tone="low" bellId="" onRing="" flag="">
      <Object id="steps" size="50">
        <TestBell name="Bell" id="${bellId}" tone="very ${tone}" onRing="${onRing}"/>
        <Object name="Flag" if="${flag}"/>
        <Object name="Room"><Slot/></Object>
      </Object>
    </Widget>)");
  SceneObject& root = Build(R"xml(
    <TestTower>
      <Belfry name="East" tone="high" bellId="@bell" onRing="Count Count(100)" size="80">
        <Object id="steps"><Repeat count="3"><Object name="Step${i}"/></Repeat></Object>
      </Belfry>
      <Belfry name="West" flag="true"/>
    </TestTower>)xml");

  auto& tower = root.Require<TestTower>();
  EXPECT_EQ(tower.bell->Object().Path(), "Test(Clone)/East/Bell");
  EXPECT_EQ(tower.bell->tone, "very high");
  // Slot puts the user's children under Room. The widget has an object with the id steps too, but
  // the tower outside it gets the one its user passed in.
  EXPECT_EQ(tower.steps.at(2)->Path(), "Test(Clone)/East/Room/steps/Step2");
  EXPECT_EQ(root.Find("East")->Size(), Vec2(80));
  EXPECT_TRUE(root.Find("West/Flag") && !root.Find("East/Flag"));
  EXPECT_EQ(root.Find("West/Room")->ChildCount(), 0);
  // Plain Count takes the event's own argument and Count(100) keeps its fixed one, so one ring
  // adds 3 + 100 = 103.
  tower.bell->onRing.Invoke(3);
  EXPECT_EQ(tower.total, 103);
}

TEST_F(TemplateTest, EveryFaultNamesItsFileAndLineAndLeavesNothingBehind) {
  Resources::Provide("Kit/Loop.xml", "<Loop/>");
  const std::pair<const char*, const char*> cases[] = {
      {"<Gizmo/>", "Test.xml:2: <Gizmo> is neither"},
      {"<Object colour='red'/>", "Test.xml:2: <Object> has no attribute colour"},
      {"<TestBell pitch='1'/>", "Test.xml:2: <TestBell> has no attribute pitch"},
      {"<Object size='1 x'/>", "Test.xml:2: <Object> size: \"x\" is not a number"},
      {"<TestBell sheet='Lost'/>", "Test.xml:2: <TestBell> sheet: there is no TextAsset \"Lost\""},
      {"<TestBell onRing='Toll'/>", "Test.xml:2: <TestBell> onRing: there is no action Toll"},
      {"<TestTower/>", "Test.xml:2: <TestTower> needs bell"},
      {"<TestTower bell='@lost'/>", "Test.xml:2: <TestTower> bell: there is no \"lost\""},
      {"<TestTower/><Object id='bell'/>", "Test.xml:2: <TestTower> bell: Test(Clone)/bell has no TestBell"},
      {"<Object id='a'/><Object id='a'/>", "Test.xml:2: <Object> repeats the id a"},
      {"<Object name='${lost}'/>", "Test.xml:2: <Object> uses an unknown parameter"},
      {"<Loop/>", "Kit/Loop.xml:1: <Loop> includes itself"},
      {"<Object", "Test.xml:2:"},
  };
  for (const auto& [body, message] : cases) {
    const std::string xml = fmt::format("<Object>\n{}</Object>", body);
    EXPECT_THAT([&] { Build(xml); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
  RunFrames();
  EXPECT_EQ(World::Get().ObjectCount(), 0);
}

TEST_F(TemplateTest, ABundleGivesItsAssetsAndACutOneIsRefused) {
  const std::string bytes = Bundle::Pack({{"Note.txt", "two\nlines"}, {"Board.xml", "<Object size='7'/>"}});
  const Bundle bundle(bytes);
  // The lookup leaves out the extension and ignores case, so "note" finds Note.txt.
  EXPECT_EQ(bundle.Load<TextAsset>("note")->Text, "two\nlines");
  EXPECT_EQ(bundle.Load<Template>("Board")->Instantiate().Name(), "Board(Clone)");
  // An asset that exists under another type gives null, not an exception.
  EXPECT_EQ(bundle.Load<Template>("Note"), nullptr);
  EXPECT_THROW(Bundle(bytes.substr(0, bytes.size() - 1)), std::runtime_error);
  EXPECT_THROW(Bundle("<html>"), std::runtime_error);
}

}  // namespace
}  // namespace Engine

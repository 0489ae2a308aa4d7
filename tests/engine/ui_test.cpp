/*
 * Plays a user at the screen: each test shows a piece of XML on a canvas, sends pointer, wheel or
 * keyboard input and reads the controls afterwards. Show must come first, because it sets the root
 * that Get searches. Touch and the wheel work in screen pixels while the XML gives canvas units,
 * so a drag of 200 moves 400 units. Input takes effect over frames, which is why the helpers run
 * some before a result is read.
 */
#include <numeric>

#include "engine/assets/binder.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raycast.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/util/simple_scroller.h"
#include "framework/util/ugui_grey.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Names its object after the number it shows, so that a test can find a cell by path and read its
// content from the name.
struct NumberCell : VorqUI::SimpleCellView<int> {
  void UpdateCell(const CellHolder&, const int& number) override { Object().SetName(std::to_string(number)); }
};
const ComponentType<NumberCell> kNumberCell("NumberCell");

// On the default screen a pixel is two canvas units.
class UiTest : public EngineTest {
 protected:
  // The layout is brought up to date at the end, so that sizes and screen positions can be used as
  // soon as this returns.
  void Show(std::string_view xml) {
    root = Build(fmt::format("<Canvas layer='UI'><Camera name='Camera' shows='UI'/>{}</Canvas>", xml));
    RunFrames();
    UpdateLayout();
  }
  template <class T = SceneObject>
  T& Get(std::string_view path) {
    // A wrong path throws with the path in its message, so the test fails there and not on a null
    // pointer later.
    SceneObject* object = root->Find(path);
    if (!object) throw std::runtime_error(fmt::format("there is no {}", path));
    if constexpr (std::is_same_v<T, SceneObject>) {
      return *object;
    } else {
      return object->Require<T>();
    }
  }

  // Presses, moves by `offset` in ten frames, and lets go.
  void Touch(SceneObject& object, Vec2 offset = Vec2{0}) {
    const Vec2 start = ScreenCentreOf(object);
    Input::PointerDown(start);
    // The way is cut into ten steps with a frame after each, so a control sees a drag with a speed
    // and not one jump.
    for (int frame = 1; frame <= 10; ++frame) {
      Input::PointerMove(start + offset * (frame / 10.0f));
      RunFrames();
    }
    Input::PointerUp(start + offset);
    RunFrames();
  }

  Handle<SceneObject> root;
};

TEST_F(UiTest, ATapGoesToTheFrontmostControlThatNothingCoversOrClips) {
  // Covered lies under a later sibling. The pane over BehindGlass lets taps through because its
  // group turns raycast off. Clipped stands 400 below its mask, outside the window. Raised wins
  // over the later image because its canvas is put above.
  Show(R"(
    <Button name="Plain" silent="true" size="200" pos="-400 0"><Image name="Icon" color="red" size="100"/></Button>
    <Button name="Covered" size="200" pos="-200 0"/><Image name="Panel" color="red" size="200" pos="-200 0"/>
    <Button name="BehindGlass" size="200"/>
    <CanvasGroup name="Glass" raycast="false"><Image name="Pane" color="red" size="200"/></CanvasGroup>
    <Mask name="Window" size="100" pos="200 400"><Button name="Clipped" size="200" pos="0 -400"/></Mask>
    <Canvas name="Front" above="1"><Button name="Raised" size="200" pos="400 0"/></Canvas>
    <Image name="Later" color="red" size="200" pos="400 0"/>)");
  std::vector<std::string> reached;
  for (const SceneObject* target : CollectTapTargets()) reached.push_back(target->Name());
  EXPECT_THAT(reached, testing::UnorderedElementsAre("Plain", "BehindGlass", "Raised"));

  int taps = 0;
  Get<Button>("Plain").OnClick.Add(*root, [&] { ++taps; });
  // An image inside a button belongs to it and does not cover it, so this tap counts. The next
  // press is let go 400 units away, outside the button, and does not.
  Touch(Get("Plain/Icon"));
  Touch(Get("Plain"), {0, 200});
  Get<Button>("Plain").Interactable = false;
  Touch(Get("Plain"));
  EXPECT_EQ(taps, 1);

  Get<Button>("BehindGlass").OnClick.Add(*root, [&] { Get("BehindGlass").Destroy(), ++taps; });
  // (270, 480) is the middle of the screen, where BehindGlass stands. Both taps come before a
  // frame has run, so the second finds a button that is already marked for destruction.
  for (int i = 0; i < 2; ++i) Input::PointerDown({270, 480}), Input::PointerUp({270, 480});
  RunFrames();
  EXPECT_EQ(taps, 2) << "a doomed button takes no second tap";
}

TEST_F(UiTest, LayoutsPlaceTheirActiveChildrenAndFitThem) {
  Show(R"(
    <Row name="Row" size="600 100" spacing="20" padding="10">
      <Object name="Fixed" size="100"/><Object size="100" active="false"/>
      <Object name="Rest" size="0 50"><LayoutElement grow="1"/></Object>
    </Row>
    <Grid name="Grid" size="330 0" spacing="10" fit="height"><Repeat count="7"><Object size="100"/></Repeat></Grid>)");
  // The row's left edge is at -300; 10 of padding and half the object's 100 give -240.
  EXPECT_EQ(Get("Row/Fixed").LocalPosition().x, -240);
  // What is left after both paddings, the fixed object and one gap: 600 - 20 - 100 - 20 = 460. The
  // inactive child takes neither room nor spacing.
  EXPECT_EQ(Get("Row/Rest").Size().x, 460);
  // Three columns need 3 * 100 + 2 * 10 = 320 of the 330, and a fourth would not fit. Seven
  // objects make three rows, again 320.
  EXPECT_EQ(Get("Grid").Size().y, 320);
}

TEST_F(UiTest, ALongListKeepsFewCellsAndScrollsByDragFlingAndWheel) {
  Resources::Provide("Cell.xml", "<NumberCell size='400 100'><Button silent='true'/></NumberCell>");
  Show("<SimpleScroller name='List' cell='Cell' size='400 500'/>");
  auto& list = Get<VorqUI::SimpleScroller>("List");
  std::vector<int> numbers(10'000);
  std::iota(numbers.begin(), numbers.end(), 0);
  list.SetDatas(numbers);

  SceneObject& cell = Get("List/ViewPort/Content/List_CellGroupPrefab(Clone)/2");
  cell.Require<Button>().OnClick.Add(*root, [] { ADD_FAILURE() << "a drag is no tap"; });
  Touch(cell, {0, 200});
  const float released = list.Offset();
  // No finger is down any more, so whatever the list moves from here on comes from the fling.
  RunSeconds(4);
  EXPECT_GT(released, 300);
  EXPECT_GT(list.Offset(), released + 100);
  // Cells are 100 high, so the offset divided by 100 is the index of the topmost number.
  EXPECT_EQ(list.VisibleCell(0)->Root->Name(), std::to_string(static_cast<int>(list.Offset() / 100)));

  list.ScrollTo(9'999);
  // The list already stands at its last number, so turning the wheel further must not carry it
  // past the end.
  Input::Wheel({270, 480}, -3);
  RunSeconds(1);
  EXPECT_NEAR(list.Offset(), list.MaxOffset(), 1);
  Input::Wheel({270, 480}, 1);
  RunSeconds(1);
  EXPECT_LT(list.Offset(), list.MaxOffset() - 10);
  // Ten thousand numbers with fewer than 25 objects in the world: cells are reused for the numbers
  // in view.
  EXPECT_LT(World::Get().ObjectCount(), 25);

  // The list passed here is a temporary, gone after this statement, yet its number must still be
  // shown a second later. The offset also has to come back from the far end.
  list.SetDatas(std::vector{7});
  RunSeconds(1);
  EXPECT_TRUE(list.VisibleCell(0)->Root->Name() == "7" && !list.VisibleCell(1));
}

TEST_F(UiTest, AListShowsTheCallersOwnListAsItIsNow) {
  Resources::Provide("Cell.xml", "<NumberCell size='400 100'/>");
  Show("<SimpleScroller name='List' cell='Cell' size='400 500'/>");
  auto& list = Get<VorqUI::SimpleScroller>("List");
  const auto shown = [&] {
    RunFrames();
    std::vector<std::string> names;
    for (int place = 0; list.VisibleCell(place); ++place) names.push_back(list.VisibleCell(place)->Root->Name());
    return names;
  };
  std::vector<int> numbers{1, 2, 3};
  list.SetDatas(numbers);
  // A named list is not copied: the scroller looks at the caller's own vector, which therefore has
  // to outlive its use. Changes made in place are shown after Refresh.
  EXPECT_EQ(&list.Data<int>(), &numbers);
  numbers[0] = 9;
  numbers.push_back(4);
  list.Refresh();
  EXPECT_THAT(shown(), ElementsAre("9", "2", "3", "4"));
  numbers.resize(20);
  list.Refresh();
  numbers.resize(2);
  // The scroller still counts twenty numbers while the vector holds two, so it is sent to a place
  // that no longer exists.
  list.ScrollTo(19);
  EXPECT_NO_THROW(shown()) << "a list that shrank in place waits for Refresh";
  list.Refresh();
  EXPECT_THAT(shown(), ElementsAre("9", "2"));
  // Clearing reaches through to the caller's vector and empties that too.
  list.ClearActive();
  EXPECT_TRUE(numbers.empty());
  EXPECT_THAT(shown(), testing::IsEmpty());
  EXPECT_THROW(list.Data<std::string>(), std::logic_error);
}

TEST_F(UiTest, GreyReachesTheGivenGraphicOfAnyKindAndTheImagesBelowIt) {
  Show(R"(
    <Button name="Button" size="200"><Image name="Icon" size="100"/><Text name="Label" text="Go"/></Button>
    <Text name="Caption" text="Locked" pos="0 300"><Image name="Lock" size="50"/></Text>)");
  namespace Grey = VorqUI::UGUIGrey;
  Grey::SetGreyMaterailAll(Get<Text>("Caption"), true);
  EXPECT_TRUE(Grey::IsGrey(Get<Text>("Caption")) && Grey::IsGrey(Get<Image>("Caption/Lock")));
  // The flag means the opposite here: false disables the button and greys it, while true in
  // SetGreyMaterailAll turns the grey on.
  Grey::SetBtnDisableGrey(Get<Button>("Button"), false);
  EXPECT_FALSE(Get<Button>("Button").Interactable);
  EXPECT_TRUE(Grey::IsGrey(Get<Image>("Button/Icon")));
  EXPECT_FALSE(Grey::IsGrey(Get<Text>("Button/Label"))) << "a button greys its images only";
  Grey::SetBtnDisableGrey(Get<Button>("Button"), true);
  Grey::SetGreyMaterailAll(Get<Text>("Caption"), false);
  EXPECT_FALSE(Grey::IsGrey(Get<Image>("Button/Icon")) || Grey::IsGrey(Get<Text>("Caption")));
}

TEST_F(UiTest, AFieldEditsByCharactersComposesAndHidesAPassword) {
  Show(R"(
    <InputField name="Name" limit="4" size="600 100"><Text id="label" anchor="fill" outside="true"/></InputField>
    <InputField name="Secret" password="true" label="Dots" size="600 100" pos="0 200"><Text name="Dots" anchor="fill"/></InputField>)");
  Touch(Get("Name"));
  Input::Type("a火c");
  Input::Edit(Input::EditKey::Left);
  // The caret stands before c, so this removes the one character before it, three bytes in UTF-8,
  // and leaves "ac".
  Input::Edit(Input::EditKey::Backspace);
  Input::Compose("ni");
  RunFrames();
  // Text being composed is shown at the caret but is not yet part of the value.
  EXPECT_EQ(Get<Text>("Name/label").Value(), "anic");
  EXPECT_EQ(Get<InputField>("Name").Value(), "ac");
  // The limit counts characters, not bytes. With "ac" in the field only two of the three fit, and
  // they go in at the caret.
  Input::Type("你好吗");
  Touch(Get("Secret"));
  Input::Type("hunter");
  RunFrames();
  EXPECT_EQ(Get<InputField>("Name").Value(), "a你好c");
  EXPECT_EQ(Get<InputField>("Secret").Value(), "hunter");
  EXPECT_THAT(Get<Text>("Secret/Dots").Value(), testing::Not(testing::ContainsRegex("[a-z]")));
}

// As a desktop's field: what is selected, by Ctrl+A or a double tap on a word, goes when the player types or deletes,
// so that a name typed again after a failed login replaces the first instead of following it.
TEST_F(UiTest, AFieldSelectsAllOrAWordAndTypingReplacesTheSelection) {
  Show(
      R"(<InputField name="Name" limit="40" size="600 100"><Text id="label" anchor="fill" outside="true"/></InputField>)");
  auto& field = Get<InputField>("Name");
  // Keys go first and the typed text after them, so one call can select and then replace.
  const auto edit = [this](std::initializer_list<Input::EditKey> keys, std::string_view typed = "") {
    for (const Input::EditKey key : keys) Input::Edit(key);
    if (!typed.empty()) Input::Type(typed);
    RunFrames();
  };
  Touch(Get("Name"));
  edit({}, "nightowl61");
  // Typing the same name again must leave it there once, not twice.
  edit({Input::EditKey::SelectAll}, "nightowl61");
  EXPECT_EQ(field.Value(), "nightowl61");
  edit({Input::EditKey::Home}, ">");
  edit({Input::EditKey::End}, "<");
  EXPECT_EQ(field.Value(), ">nightowl61<");
  edit({Input::EditKey::SelectAll, Input::EditKey::Left}, "^");
  EXPECT_EQ(field.Value(), "^>nightowl61<") << "an arrow ends the selection at its side";
  edit({Input::EditKey::SelectAll, Input::EditKey::Backspace});
  EXPECT_EQ(field.Value(), "");

  // The long word lies under the field's middle, where the taps land.
  edit({}, "ab cdefghijklmnopqrstuvwxyz ok");
  // Enough time passes here for the next tap to count as a first one and not as the second half of
  // a double tap.
  RunFrames(60);
  Touch(Get("Name"));
  EXPECT_EQ(field.Selection(), "") << "a single tap only moves the caret";
  Touch(Get("Name"));
  EXPECT_EQ(field.Selection(), "cdefghijklmnopqrstuvwxyz");
  edit({}, "and");
  EXPECT_EQ(field.Value(), "ab and ok");
  RunFrames(60);
  Touch(Get("Name"));
  Touch(Get("Name"));
  EXPECT_EQ(field.Selection(), "ok") << "a double tap beyond the text takes its last word";
  // Only the word is selected, so the space before it stays.
  edit({Input::EditKey::Delete});
  EXPECT_EQ(field.Value(), "ab and ");
}

TEST_F(UiTest, TogglesSlidersAndDropdownsReportWhatThePlayerChose) {
  Resources::Provide("Option.xml", "<Toggle size='300 100'><Text name='Label' anchor='fill'/></Toggle>");
  Show(R"(
    <Toggle name="Toggle" size="100" pos="0 600"/>
    <Slider name="Slider" max="10" whole="true" size="400 100" pos="0 400"><Image id="bar" color="red" anchor="fill"/><Object id="knob"/></Slider>
    <Dropdown name="Menu" options="A|B|C" row="Option" size="300 100">
      <Text id="label"/><Object id="popup" pos="0 -300" active="false"><Column id="rows" size="300"/></Object>
    </Dropdown>)");
  // Both controls report a float: the toggle 1 for on, the menu the index of the chosen option.
  std::vector<float> heard;
  const auto note = [&](float value) { heard.push_back(value); };
  Get<Toggle>("Toggle").OnChanged.Add(*root, note);
  Get<Dropdown>("Menu").OnChanged.Add(*root, note);
  Touch(Get("Toggle"));
  Touch(Get("Menu"));
  // The rows are in a popup that starts inactive, so the menu has to be tapped first. Option2 is
  // the third row, C.
  Touch(Get("Menu/popup/rows/Option2"));
  Touch(Get("Slider"), {60, 0});
  EXPECT_THAT(heard, ElementsAre(1, 2));
  EXPECT_EQ(Get<Text>("Menu/label").Value(), "C");
  // The press lands in the middle, at 5. 60 pixels are 120 of the 400 units, which adds 3 of 10.
  EXPECT_EQ(Get<Slider>("Slider").Value(), 8);
}

}  // namespace
}  // namespace Engine

/*
 * Checks the stack of screens: which callbacks a screen hears, and in what order, as others open
 * and close above it. TestScreen writes each callback into a journal as "name.call", and Heard
 * returns and empties that journal, so each comparison covers only what happened since the last.
 * Further tests cover closing a screen from within the stack, callbacks bound to a closed screen,
 * reuse of instances and templates that fail to load.
 */
#include "engine/assets/binder.h"
#include "engine/core/handle.h"
#include "engine/core/per_run.h"
#include "engine/ui/canvas.h"
#include "framework/ui_stack/ui_mod.h"
#include "support/engine_test.h"

namespace VorqUI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
  std::string text;
};

struct TestScreen : SingleUiBehaviour<TestScreen>, TakesArgs<std::string> {
  void Note(std::string_view call) { PerRun<Journal>().text += fmt::format("{}.{} ", name, call); }
  // The name is set before the note, which already uses it.
  void OnUIShowArgs(std::string given) override { name = given, Note("show"); }
  // The base class has closing work of its own, which this override would otherwise replace.
  void OnUIClose() override { SingleUiBehaviour::OnUIClose(), Note("close"); }
  void OnUIClosed() override { Note("closed"); }
  void OnUIPause(bool cover) override { Note(cover ? "covered" : "overlaid"); }
  void OnUIResume(bool fromCover) override { Note(fromCover ? "uncovered" : "resumed"); }

  std::string name;
};
const ComponentType<TestScreen> kTestScreen("TestScreen");

struct TestRoot : UIMod<TestRoot> {};

class UIStackTest : public EngineTest {
 protected:
  UIStackTest() { Resources::Provide("Screen.xml", "<TestScreen/>"); }

  // Opens a full screen, which covers everything below it.
  Handle<UIGroup> Board(const char* name) { return stack.Cover({"Screen"}, false, TestScreen::PackArgs(name)); }
  // Opens a dialog above what is there. Item 0 is the dimming block and item 1 the screen, an
  // order that IsDimmed and the tests rely on.
  Handle<UIGroup> Dialog(const char* name) {
    return stack.Overlay({"UI/AlphaBGBlock", "Screen"}, TestScreen::PackArgs(name));
  }
  static std::string Heard() { return std::exchange(PerRun<Journal>().text, {}); }
  static bool IsDimmed(const Handle<UIGroup>& dialog) { return dialog->Items[0].Instance->IsActive(); }

  TestRoot& stack = Build("<Canvas order='0'/>").AddComponent<TestRoot>();
};

TEST_F(UIStackTest, ScreensHearOfWhatOpensAndClosesAboveThem) {
  const auto home = Board("a");
  const auto lower = Dialog("b");
  EXPECT_EQ(lower->Items[1].InstanceCanvas->SortingOrder, 40);
  const auto upper = Dialog("c");
  EXPECT_EQ(Heard(), "a.show a.overlaid b.show b.overlaid c.show ");
  Board("d");
  EXPECT_FALSE(home->Items[0].Instance->IsActive());
  stack.Back(true);
  // A returning screen is told between d.close and d.closed, so it is back before the closed one
  // is done.
  EXPECT_EQ(Heard(), "a.covered b.covered c.covered d.show d.close a.uncovered b.uncovered c.uncovered d.closed ");
  // Only the topmost dialog keeps its dimming block active, so stacked dialogs do not darken the
  // view twice.
  EXPECT_TRUE(!IsDimmed(lower) && IsDimmed(upper));
  stack.Back(true);
  EXPECT_TRUE(!upper && IsDimmed(lower));

  Board("e");
  Heard();
  // Closes e and b in one step, from the top down. b hears nothing of being uncovered, while a
  // hears both that the cover and that the dialog are gone.
  stack.BackTo(home.Get(), true);
  EXPECT_EQ(Heard(), "e.close b.close a.uncovered a.resumed e.closed b.closed ");
  // The lower dialog is closed, so its handle gives null. This call and the next log one error
  // between them.
  stack.BackTo(lower.Get(), true);
  stack.Back(true);
  EXPECT_THAT(TakeErrors(), ElementsAre("没有任何界面可以回退"));
}

TEST_F(UIStackTest, AScreenClosesOnlyItselfAndOnlyOnce) {
  Board("a");
  Dialog("b");
  // Taken while b is the newest screen; once c opens, Ins() answers with c instead.
  const Handle<TestScreen> late = TestScreen::Ins();
  const auto top = Dialog("c");
  Heard();
  late->Close();
  // The second call finds b already closed and must not close c in its place.
  late->Close();
  EXPECT_EQ(Heard(), "b.close b.closed ");
  EXPECT_TRUE(stack.Top() == top && IsDimmed(top) && TestScreen::Ins()->name == "c");
}

TEST_F(UIStackTest, ACallbackBoundToAScreenNeverRunsOnceItHasClosed) {
  Board("a");
  Dialog("b");
  TestScreen& dialog = *TestScreen::Ins();
  Tracked module;
  std::string ran;
  const Bound<int> toScreen(dialog, [&](int n) { ran += fmt::format("screen{} ", n); });
  const Bound<int> toModule(module, [&](int n) { ran += fmt::format("module{} ", n); });
  const Bound<int> toNobody;
  toScreen(1), toModule(1), toNobody(1);
  dialog.Close();
  // A binding ends with the closing itself, so no call slips through in the rest of the frame. One
  // bound to the module runs on, and an empty one does nothing when called.
  EXPECT_FALSE(toScreen) << "closed, though destroyed only at the end of the frame";
  toScreen(2), toModule(2);
  RunFrames();
  toScreen(3), toModule(3);
  EXPECT_EQ(ran, "screen1 module1 module2 module3 ");
}

TEST_F(UIStackTest, AKeptInstanceIsReusedAndABadTemplateChangesNothing) {
  const auto home = Board("a");
  const Handle<SceneObject> kept = Dialog("b")->Items[1].Instance;
  // With false the closed instance is kept, and the next dialog gets the very same object.
  stack.Back(false);
  RunFrames();
  EXPECT_EQ(Dialog("c")->Items[1].Instance, kept);
  stack.Back(true);

  Heard();
  Resources::Provide("Faulty.xml", "<TestScreen colour='red'/>");
  for (const char* name : {"Lost", "Faulty"}) {
    // Screen itself is sound and comes first in the list, yet it must not open when the template
    // after it fails.
    EXPECT_THAT([&] { stack.Cover({"Screen", name}, false); }, testing::ThrowsMessage<std::exception>(HasSubstr(name)));
  }
  EXPECT_TRUE(Heard().empty() && stack.Top() == home);
  // TestScreen takes a string, so an int as argument is refused.
  EXPECT_ANY_THROW(stack.Overlay({"Screen"}, {5}));
}

}  // namespace
}  // namespace VorqUI

/*
 * Checks the dialogs, tips, fades and screen fitting that the whole game shares, by playing taps
 * and reading what is shown. Callbacks write into one string, so a test can tell which of them ran
 * and in what order. Two tables of cases follow, one for the back key and one for stray taps, each
 * run by a single test body.
 */
#include "client/tips/common_tip.h"
#include "engine/scene/scenes.h"
#include "screens/main/common/black.h"
#include "screens/main/common/common_dialog.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace UI;

class CommonScreensTest : public ScenarioTest {
 protected:
  void SetUp() override { driver->StartPastTutorial(); }
  std::string heard;
  Tracked listener;
};

TEST_F(CommonScreensTest, AQuestionIsModalAndHasClosedWhenItsAnswerRuns) {
  CommonDialog::Confirm("", "Sure?",
                        {listener,
                         [&] {
                           // The answer opens a second dialog from inside the first one's
                           // callback. That works only if the first has closed by then; closing
                           // afterwards would take the new one away.
                           CommonDialog::Alert("Done", {listener, [&] { heard += "yes"; }});
                         }},
                        {listener, [&] { heard += "no"; }});
  // Neither the back key nor a tap outside may answer the question; a "no" let through here would
  // show up in heard at the end.
  Play("wait 0.3\nback\ntap-at 5 5");
  EXPECT_FALSE(IsShown("Title/Label"));
  Play("tap BtnConfirm\nwait 0.3");
  EXPECT_FALSE(IsShown("BtnCancel"));
  Play("tap BtnConfirm");
  EXPECT_EQ(heard, "yes");
  EXPECT_FALSE(IsShown("CommonDialog"));
}

TEST_F(CommonScreensTest, ANewTipOrFadeCutsTheLastOneShort) {
  CommonTip::Show("first");
  Black::FadeOutIn(
      0.7f, [&] { heard += "dark "; }, [&] { heard += "light "; });
  Play("wait 0.5");
  CommonTip::Show("second");
  // Comes after the first fade has reached dark but before it is light again, so "light " must
  // never be heard.
  Black::FadeIn(0.5f, [&] { heard += "again"; });
  // The second tip is still up 1.8 after it was shown and gone 0.3 later. The first began 0.5
  // earlier, so its own end, had it not been cut, would have fallen before this check and hidden
  // the second.
  Play("wait 1.8");
  EXPECT_EQ(TextAt("CommonTip"), "second");
  Play("wait 0.3");
  EXPECT_FALSE(IsShown("CommonTip") || IsShown("Black"));
  EXPECT_EQ(heard, "dark again");
}

TEST_F(CommonScreensTest, TheGameAreaFitsEveryShapeAndThePanelKeepsClearOfANotch) {
  struct Case {
    Vec2 screen, area;
    const char* bar;
  };
  for (const Case& c : {Case{{450, 900}, {1080, 2160}, nullptr},
                        {{400, 1200}, {1080, 2338.56f}, "TopEdge"},
                        {{1600, 900}, {1440, 1920}, "LeftEdge"}}) {
    Runtime::Get().SetScreen(c.screen);
    Play("wait 0.1");
    EXPECT_NEAR(Length(Scenes::Find("GameArea")->Size() - c.area), 0, 0.1);
    // A null bar means that neither edge is shown. It is tested first, as a string can't be
    // compared with null.
    for (const std::string bar : {"TopEdge", "LeftEdge"}) EXPECT_EQ(IsShown(bar), c.bar && bar == c.bar);
  }
  // The free area is 864 of 960 high, so the panel shrinks to 0.9. To fill the width of 1080 it
  // must then be 1200 wide. The 96 lost pixels are 192 units, and half of that moves its centre
  // down by 96.
  Runtime::Get().SetScreen({540, 960}, Rect{{0, 0}, {540, 864}});
  Play("wait 0.1");
  const SceneObject& panel = *Scenes::Find("SafeArea");
  EXPECT_FLOAT_EQ(panel.LocalScale().y, 0.9f);
  EXPECT_NEAR(Length(panel.Size() - Vec2{1200, 1920}) + Length(panel.AnchoredPosition() - Vec2{0, -96}), 0, 0.1);
}

// The back key closes the topmost thing first: an open tip or list, then the screen under it, then nothing more.
struct BackStep {
  // Also becomes the test's name, so it may hold only letters and digits.
  const char* name;
  const char* open;   // Lines that open the screen and, last, its tip or list.
  const char* popup;  // What the last line opened.
  const char* screen;
};

// GoogleTest calls this to print a case, which would otherwise appear as raw bytes.
void PrintTo(const BackStep& step, std::ostream* out) { *out << step.name; }

class BackKeyTest : public CommonScreensTest, public testing::WithParamInterface<BackStep> {};

TEST_P(BackKeyTest, ClosesTheTipOrListBeforeItsScreen) {
  const BackStep& step = GetParam();
  Play(step.open);
  Play("wait 0.3");
  ASSERT_TRUE(IsShown(step.popup));
  Play("back\nwait 0.3");
  EXPECT_FALSE(IsShown(step.popup));
  EXPECT_TRUE(IsShown(step.screen));
  Play("back\nwait 0.3");
  EXPECT_FALSE(IsShown(step.screen));
  // Either page will do, as the rows start from different ones; closing the screen must not close
  // the page beneath.
  EXPECT_TRUE(IsShown("BattlePage") || IsShown("HeroManagerPage"));
}

INSTANTIATE_TEST_SUITE_P(
    Popups, BackKeyTest,
    testing::Values(BackStep{"Profession", "tap MenuButton (1)\nwait 0.3\ntap 0\nwait 0.5\ntap Buttons/Profession",
                             "Tip/goProfession", "HeroDetailBoard"},
                    BackStep{"Skill", "tap MenuButton (1)\nwait 0.3\ntap 0\nwait 0.5\ntap Buttons/Skill", "Tip/goSkill",
                             "HeroDetailBoard"},
                    BackStep{"Passive", "tap MenuButton (1)\nwait 0.3\ntap 0\nwait 0.5\ntap Buttons/Passive",
                             "Tip/goPassiveSkill", "HeroDetailBoard"},
                    BackStep{"Languages", "tap Settings\nwait 0.3\ntap Dropdown", "Dropdown/popup", "SettingDialog"}),
    [](const auto& info) { return std::string(info.param.name); });

// A result whose buttons are a choice stays through a stray tap beside it, so that the tap cannot choose for the
// player; the back key, which is meant, still closes it. A dialog that only tells something still closes on the tap.
struct BesideTap {
  // Used to open the screen, to look for it and to name the test.
  const char* screen;
  bool staysOpen;
};

class BesideTapTest : public CommonScreensTest, public testing::WithParamInterface<BesideTap> {};

TEST_P(BesideTapTest, ATapBesideAResultWithAChoiceDoesNothing) {
  const BesideTap& row = GetParam();
  // On a screen of 540 by 960 this point is half way across and 20 from the edge, clear of the
  // dialog.
  Play(fmt::format("open {}\nwait 0.6\ntap-at 270 940\nwait 0.4", row.screen));
  EXPECT_EQ(IsShown(row.screen), row.staysOpen);
  Play("back\nwait 0.4");
  EXPECT_FALSE(IsShown(row.screen));
}

INSTANTIATE_TEST_SUITE_P(, BesideTapTest,
                         testing::Values(BesideTap{"PVPWinDialog", true}, BesideTap{"OffLineRewardDialog", true},
                                         BesideTap{"HookDialog", true}, BesideTap{"MazeGetTreasureDialog", true},
                                         BesideTap{"RuleDialog", false}),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace Drive

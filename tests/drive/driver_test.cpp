/*
 * Feeds text commands to Play and checks what they print, what they change and how they fail.
 * Clicks and submitted text reach TapRecorder through the action the scene binds, so its Notes
 * show which control really received the input. A command that cannot be carried out throws out of
 * Play. The last test hands bad options to App::CommandLine and reads what it writes to stderr.
 */
#include "app/command_line.h"
#include "client/start/l_string.h"
#include "engine/assets/binder.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The scene's onClick="Note(first)" calls Note with the word in brackets, while onSubmit="Note"
// passes the text of the field.
struct TapRecorder : Component {
  void Bind(Binder& bind) override { bind.Action("Note", &TapRecorder::Note); }
  void Note(std::string word) { Notes.push_back(std::move(word)); }

  std::vector<std::string> Notes;
};
const ComponentType<TapRecorder> kTapRecorder("TapRecorder");

// A small scene stands in for the game's own.
class DriverTest : public ScenarioTest {
 protected:
  DriverTest() {
    Resources::Provide("Menu.xml", R"xml(<Scene><Object name="Canvas" layer="UI"><Canvas/><TapRecorder/>
      <Camera name="Camera" shows="UI"/>
      <Image name="Cell" color="red" pos="0 400" size="200 100"><Button silent="true" onClick="Note(first)"/></Image>
      <Image name="Cell" color="red" pos="0 200" size="200 100"><Button silent="true" onClick="Note(second)"/>
        <Text name="Label" text="Go" anchor="fill"/>
      </Image>
      <Image name="Under" color="red" size="100"><Button silent="true" onClick="Note(under)"/></Image>
      <Image name="Lid" color="blue" size="120"/>
      <Image name="Field" color="white" pos="0 -200" size="400 100"><InputField onSubmit="Note"/>
        <Text id="label" anchor="fill"/>
      </Image>
      <Image name="finger" active="false" color="red" size="50"><Button silent="true" onClick="Note(finger)"/></Image>
      <Text name="Long" active="false" text="Far too many words for so small a box" size="100 40"/>
    </Object></Scene>)xml");
  }

  static const auto& Notes() { return Scenes::Find("Canvas")->Require<TapRecorder>().Notes; }
  // "Long" starts inactive, so this lookup has to reach inactive objects, which the tap command
  // refuses.
  static void Show(std::string_view name) { Scenes::Find("Canvas")->Find(name)->SetActive(true); }
};

TEST_F(DriverTest, TapsAndTypingGoThroughTheHitTest) {
  // The Label has no button of its own, so its tap counts for the Cell around it. The point 270
  // 280 lies in the first Cell, hence the second "first".
  Play("tap Cell\ntap Canvas/Cell[1]/Label\n# From the top left.\ntap-at 270 280\ntap Field\ntype Ash 英雄");
  EXPECT_THAT(Notes(), ElementsAre("first", "second", "first", "Ash 英雄"));
  // These numbers fit a 540x960 screen at half scale: the centre is 270, 480 - 200 / 2 = 380, and
  // half of 200x100 leaves the corner at 220, 355.
  EXPECT_THAT(Play("tree"), HasSubstr("Canvas/Cell[1]/Label 220 355 100x50 \"Go\"\n"));
}

TEST_F(DriverTest, ALineThatCannotBeDoneSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap Under", "covered by Canvas/Lid"},
      {"tap ell", "no such active object"},
      {"tap finger", "no such active object"},
      {"type hello", "no field"},
      {"wait soon", "not a number"},
      {"drag 1 2 3", "4 numbers"},
      {"dance", "no such command"},
      {"open Nowhere", "Nowhere"},
  };
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT([&] { Play(line); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  }
  // A refused line must not have pressed anything on its way to the error.
  EXPECT_THAT(Notes(), testing::IsEmpty());
}

TEST_F(DriverTest, ATextThatDoesNotFitIsFoundWithoutAPicture) {
  Play("wait 0.1");
  Show("Long");
  // The text stays shown for a tenth of a second, yet one error is expected, not one for each
  // frame.
  Play("wait 0.1");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Far too many words")));
}

TEST_F(DriverTest, GuideSaysSoWhenNothingPoints) { EXPECT_EQ(Play("guide"), "guide: none\n"); }

TEST_F(ScenarioTest, TheSaveAndTheClockOutliveARestart) {
  EXPECT_EQ(Play("get Motto\nset Motto never give up\nget Motto"), "Motto=\nMotto=never give up\n");
  EXPECT_EQ(Scenes::Current(), "");
  Play("wait 2\nskip -3600\nrestart");
  EXPECT_EQ(Play("get Motto"), "Motto=never give up\n");
  // Two seconds waited and an hour taken back, from a start at 12:00:00.
  EXPECT_EQ(WallClock::LocalNow().ToString(), "2027-01-04T11:00:02");
}

TEST_F(ScenarioTest, TheLanguageOptionBeatsTheSaveWithoutChangingIt) {
  options.Language = "zht";
  Reopen();
  Play("set lang en");
  // The option answers the first call; the second call falls through to the saved "en". The order
  // of these two lines therefore matters.
  EXPECT_EQ(GameClient::LString::ChooseLanguage(), VorqPlugin::LanguageEnum::zht);
  EXPECT_EQ(GameClient::LString::ChooseLanguage(), VorqPlugin::LanguageEnum::en) << "after a restart from the settings";
}

TEST(CommandLineTest, ABadOptionIsOneLineThatNamesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"--size", "540"}, {"--size", "0x960"}, {"--lang", "fr"}, {"--services", "file:///etc"}, {"--cheat", "on"}};
  for (const auto& [option, value] : cases) {
    RuntimeOptions options;
    const char* arguments[] = {"emberline", option, value};
    testing::internal::CaptureStderr();
    // The callback would return 0, so a result of 2 shows that the run ended at the options.
    EXPECT_EQ(App::CommandLine("emberline", "", options).Run(3, arguments, 1, [] { return 0; }), 2);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_THAT(message, HasSubstr(option));
    EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
  }
}

}  // namespace
}  // namespace Drive

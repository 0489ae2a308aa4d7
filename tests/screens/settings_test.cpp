// The settings, the profile, and the rules for what is typed into the account pages.
#include "client/audio/audio_manager.h"
#include "client/client.h"
#include "client/player/player_module.h"
#include "engine/ui/canvas_group.h"
#include "framework/localisation/localized_util.h"
#include "screens/main/account/account_rules.h"
#include "screens/main/account/bv_pass_ui.h"
#include "screens/main/account/wait_tip.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace UI;
using namespace testing;

class SettingsTest : public ScenarioTest {
 protected:
  void SetUp() override { driver->StartPastTutorial(); }
  // Looked up at each call, so no reference to the module is kept across a restart.
  static PlayerModule& Player() { return *Client::Ins()->Player; }
};

TEST_F(SettingsTest, ChoosingALanguageRestartsTheGameInItAndLosesNothing) {
  // Moves the balance off its starting value, so a restart that fell back to a fresh save would
  // show.
  Player().AddDiamond(7);
  const int diamonds = Player().Diamond();
  Play("tap Settings\nwait 0.4");
  EXPECT_FALSE(IsShown("ShareRow") || IsShown("RedeemRow")) << "neither can work without services";
  // Choosing the option restarts the game, and the long wait covers that before the settings are
  // opened again.
  Play("tap Dropdown\ntap Option1\nwait 6\ntap Settings\nwait 0.4");
  EXPECT_EQ(Play("get lang"), "lang=zht\n");
  EXPECT_EQ(TextAt("Dropdown"), "繁體中文");
  EXPECT_EQ(TextAt("Sound"), "聲音");
  EXPECT_EQ(Player().Diamond(), diamonds);
}

TEST_F(SettingsTest, BothDialogsShowTheSameSwitchesAfterARestart) {
  // The switches are turned off in the settings but read in the profile after the restart, so this
  // covers both the saving and the sharing between the two dialogs.
  Play("tap Settings\nwait 0.4\ntap Sound/Switch\ntap Notifications/Switch\nrestart\nwait 6\ntap Top/Avatar\nwait 0.4");
  EXPECT_TRUE(IsShown("Sound/Switch/whenOff") && IsShown("Notifications/Switch/whenOff"));
  EXPECT_EQ(AudioManager::Ins()->MusicPlayer->Vol(), 0);
  Play("tap Sound/Switch");
  // One tap has to bring back music and effects together: 1 + 1 = 2.
  EXPECT_EQ(AudioManager::Ins()->MusicPlayer->Vol() + AudioManager::Ins()->SfxPlayer->Vol(), 2);
}

TEST_F(SettingsTest, TheSettingsReadTheSoundFromTheMusicAndTheProfileFromTheEffects) {
  // Muting only the effects makes the two players differ, which the switch itself does not do, and
  // so shows which one each dialog reads.
  AudioManager::Ins()->SfxPlayer->SetVol(0);
  Play("tap Settings\nwait 0.4");
  EXPECT_TRUE(IsShown("Sound/Switch/whenOn"));
  Play("back\nwait 0.4\ntap Top/Avatar\nwait 0.4");
  EXPECT_TRUE(IsShown("Sound/Switch/whenOff"));
}

TEST_F(SettingsTest, TheAvatarStopsAtItsEndsAndAnyNameIsFilteredAndKept) {
  Play("tap Top/Avatar\nwait 0.4\ntap Stepper/Left");
  EXPECT_EQ(Player().AvatarIndex(), 0);
  // Five steps from 0 go 1, 2, 3, 4 and 4 again: the last tap is the one that tests the end.
  for (int i = 0; i < 5; ++i) Play("tap Stepper/Right");
  EXPECT_EQ(Player().AvatarIndex(), 4);
  Player().SetAvatarIndex(9);  // As a damaged save may hold: the first picture is shown, and no error logged.
  Play("back\nwait 0.4\ntap Top/Avatar\nwait 0.4\ntap Stepper/Right");
  // The stored 9 counts as the first picture, index 0, so one step right gives 1 and not 10.
  EXPECT_EQ(Player().AvatarIndex(), 1);

  // Gathers what could break a name: braces that a formatter would take for a placeholder, an
  // emoji, right-to-left letters and great length. The text must come back unchanged, while the
  // stray byte typed after it becomes U+FFFD and the filtered word one star per letter.
  const std::string odd = "{0}🔥שלום" + std::string(150, 'W');
  Play("tap Paper/Name\ntype -bitch-" + odd + "\xff\nback\nrestart\nwait 6");
  EXPECT_EQ(TextAt("NamePlate"), "Wanderers-*****-" + odd + "\uFFFD");
}

TEST_F(SettingsTest, ANameTypedInAnyScriptIsShownAndOnlyAMissingCharacterIsReported) {
  const std::string name = "مرحبا שלום नमस्ते สวัสดี 🐉👍🏽";
  const std::string edit = "tap Top/Avatar\nwait 0.4\ntap Paper/Name\ntype ";
  Play(edit + name + "\nback\nwait 0.4");
  EXPECT_THAT(TextAt("NamePlate"), HasSubstr(name));
  // Has to come before the rune is typed, as this check needs a log without any such report.
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("No font has"))));
  Play(edit + "\u16A0\nback\nwait 0.4");
  EXPECT_THAT(logLines, Contains(HasSubstr("U+16A0"))) << "A box is drawn, and a developer hears of it.";
}

TEST_F(SettingsTest, AFlagIsChosenOnlyByOkAndMirrorsBelowZero) {
  // Steps left once from flag 0, which lands on 1 and not on -1. Leaving by `back` drops both the
  // flag and the typed character, so the final name holds one exclamation mark, not two.
  const std::string edit = "tap NamePlate\nwait 0.4\ntap Paper/Name\ntype !\ntap Stepper/Left\n";
  Play(edit + "back");
  EXPECT_EQ(Player().FlagIndex(), 0);
  Play(edit + "tap OK");
  EXPECT_EQ(Player().FlagIndex(), 1);
  EXPECT_EQ(TextAt("NamePlate"), "Wanderers!");
}

TEST_F(SettingsTest, TheWaitBlocksTapsAtOnceButShowsOnlyAfterASecond) {
  // The second round shows that hiding the tip also resets its delay: at 0.8 it must be unseen
  // again, and at 1.2 fully shown.
  for (int wait = 0; wait < 2; ++wait) {
    WaitTip::Show();
    Play("wait 0.8\ntap-at 40 40");
    EXPECT_FALSE(IsShown("AvatarDialog"));
    const CanvasGroup& group = WaitTip::Ins()->Object().Require<CanvasGroup>();
    EXPECT_EQ(group.Alpha, 0);
    Play("wait 0.4");
    EXPECT_EQ(group.Alpha, 1);
    WaitTip::Hide();
  }
}

TEST_F(SettingsTest, AnAddressTooLongForAQRCodeIsLoggedWithoutItsText) {
  // The largest QR code holds 2953 bytes, so 4000 letters cannot fit. The run of one letter makes
  // any leaked piece of the address easy to find in the log.
  const std::string address = "https://example.org/user/my.html?data=" + std::string(4000, 't');
  QRCodeDialog::Show(address);
  Play("wait 0.4");
  EXPECT_TRUE(IsShown("QRCodeDialog"));
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], Not(HasSubstr("tttt")));
  Play("back");
  EXPECT_FALSE(IsShown("QRCodeDialog"));
}

TEST_F(SettingsTest, TheAccountPagesNameTheFirstFaultOfTheirInput) {
  const auto tip = [](const std::string& key) { return InputFault(LocalizedUtil::T("UI_BVPASSUI_" + key)); };
  // An empty right side means the input is accepted. Rows with several faults fix the order of the
  // checks: a one-character name with a bad number reports the name. A five-character account is
  // refused and a six-character one passes; passwords compare by case. A cut-off UTF-8 sequence
  // does not count as a second character of a name. Card numbers of 14, 15 and 18 characters pass
  // and 16 does not, month 13 is refused, and the last of 18 may be a digit or a small x.
  const std::pair<InputFault, InputFault> cases[] = {
      {CheckRegistration(false, "", "", ""), tip("DOCHECK")},
      {CheckRegistration(true, "ember", "secret", ""), tip("DOREGISTER")},
      {CheckRegistration(true, "ember", "secret", "secret"), tip("DOREGISTER_1")},
      {CheckRegistration(true, "ember_", "sec-ret", "sec-ret"), tip("DOREGISTER_2")},
      {CheckRegistration(true, "ember_", "secret", "Secret"), tip("DOREGISTER_3")},
      {CheckRegistration(true, "ember_", "@[\\]^_", "@[\\]^_"), {}},
      {CheckCard("", "1"), tip("DOBINDCARD")},
      {CheckCard("张", "1"), tip("DOBINDCARD_1")},
      {CheckCard("张\xe4\xb8", "1"), tip("DOBINDCARD_1")},
      {CheckCard("张三", ""), tip("DOBINDCARD_2")},
      {CheckCard("张三", "11010519491331002X"), tip("DOBINDCARD_3")},
      {CheckCard("阿依古丽·买买提", "11010519491231002x"), {}},
      {CheckCard("张三", "11010549123100"), {}},
      {CheckCard("张三", "110105491231002"), {}},
      {CheckCard("张三", "1101054912310021"), tip("DOBINDCARD_3")},
      {CheckCard("张三", "110105194912310021"), {}},
  };
  // EXPECT lets the loop go on after a mismatch, so one run lists each failing row by its index,
  // counted from 0.
  for (size_t row = 0; row < std::size(cases); ++row) EXPECT_EQ(cases[row].first, cases[row].second) << "row " << row;
}

}  // namespace
}  // namespace Drive

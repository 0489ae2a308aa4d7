/*
 * Checks how texts, assets and font faces follow the current language. The fixture starts in
 * Chinese, and the tests then supply content either in memory through Resources::Provide or as
 * bundles written into the download folder. A written file takes part only after ReadDownloadDir
 * has read the folder again, so each write is followed by that call. Expected errors are collected
 * with TakeErrors, which also fixes their number and order.
 */
#include "engine/assets/bundle.h"
#include "engine/render/font.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localisation/localization.h"
#include "framework/localisation/localized_util.h"
#include "framework/resources/l_resources.h"
#include "framework/resources/res_manager.h"
#include "framework/util/format.h"
#include "support/engine_test.h"

namespace VorqPlugin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalisationTest : public EngineTest {
 protected:
  LocalisationTest() { Localization::Init(LanguageEnum::zh); }

  static std::string TextOf(std::string_view path) { return LResources::Require<TextAsset>(path)->Text; }
  // Installs `files` as a downloaded bundle called `name`. In such a name "_!_" stands where the
  // asset path has a slash, so "zh_!_Notes_!_A" answers for zh/Notes/A.
  static void Patch(const std::string& name, const Bundle::Files& files) {
    WriteFileAtomically(ResManager::DownloadDir() / name, Bundle::Pack(files));
    ResManager::Ins()->ReadDownloadDir();
  }
};

// Both tables define A: the later one wins and the clash is logged. Lost has no file, which is
// logged without stopping the loads.
TEST_F(LocalisationTest, TextsAreFilledInAndAMissingOneShowsItsKey) {
  Resources::Provide("zh/First.json", R"({"A": "old", "EMPTY": ""})");
  Resources::Provide("zh/Second.json", R"({"A": "{0}$$$x{1:0.0}"})");
  for (const char* table : {"First", "Second", "Lost"}) LocalizedDict::Ins()->Load(table);
  // "$$$" becomes a line break, and 2.25 in the form 0.0 rounds up to 2.3. The argument "{1}" is
  // put in as plain text and is not filled in a second time.
  EXPECT_EQ(LocalizedUtil::T("A", "{1}", 2.25f), "{1}\r\nx2.3");
  // Without arguments the placeholders stay as written, but the line break is still made.
  EXPECT_EQ(LocalizedUtil::T("A"), "{0}\r\nx{1:0.0}");
  // An empty text counts as a missing one: the key is shown and an error is logged.
  EXPECT_EQ(LocalizedUtil::T("EMPTY"), "EMPTY");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("发现重复的keyA"), HasSubstr("Lost"), HasSubstr("EMPTY")));
}

// A form reads {index:one|many} and can stand beside a plain {index} for the same number.
TEST_F(LocalisationTest, AWordTakesTheFormOfItsNumber) {
  Resources::Provide("zh/Plural.json", R"({"GOT": "{0} {0:coin|coins} and {1} {1:gem|gems}"})");
  LocalizedDict::Ins()->Load("Plural");
  // Only exactly 1 takes the first form, so 0, -1 and 1.5 all take the second. 1.0f counts as 1
  // and is shown without decimals.
  for (const auto& [coins, gems, text] : {std::tuple{1, 2.0f, "1 coin and 2 gems"},
                                          {0, 1.0f, "0 coins and 1 gem"},
                                          {-1, 1.5f, "-1 coins and 1.5 gems"}}) {
    EXPECT_EQ(LocalizedUtil::T("GOT", coins, gems), text);
  }
  // A number that arrives as text counts as its value, and a big-number form as more than one.
  EXPECT_EQ(LocalizedUtil::T("GOT", "1", "1.5K"), "1 coin and 1.5K gems");
  // Texts whose number stands in place of a name.
  EXPECT_EQ(ChooseForms("Fight # quick {#:battle|battles}", "#", 1), "Fight # quick battle");
  // 3 takes the second form in both places. {#x} has no colon, so it is no choice of forms and
  // stays untouched.
  EXPECT_EQ(ChooseForms("{#:a|b} {#:c|d} {#x}", "#", 3), "b d {#x}");
}

TEST_F(LocalisationTest, AFloatSumIsShownWithoutTheNoiseOfItsLastDigit) {
  // A base and 38 steps of a level curve, as a hero's armour is made.
  const float armour = 20.0f + 1.2f * 38;
  // In floats 20 + 1.2 * 38 does not come to exactly 65.6. If this text ever lost its stray digit,
  // the next check would pass without proving anything.
  ASSERT_EQ(ToText(armour), "65.60001") << "the sum must carry noise for this to show anything";
  // Six significant digits turn 65.60001 into 65.6.
  EXPECT_EQ(ToText(armour, "G6"), "65.6");
  // An integer is exempt from the six digits, or its seventh would be lost.
  EXPECT_EQ(ToText(1234567, "G6"), "1234567");
  EXPECT_EQ(ToText(2.5f, "G6"), "2.5");
}

// The device's language is written as the system writes a locale or as a language tag, with a region, a script or
// both; the script decides which Chinese, and without one the region does.
TEST_F(LocalisationTest, EachLanguageIsReachedFromTheLocalesOfItsRegionsAndScripts) {
  using enum LanguageEnum;
  // Letter case and endings such as .UTF-8 or @euro make no difference. The last rows must not
  // match: zha only begins like zh, and a script or region without a language before it says
  // nothing.
  const std::pair<std::string_view, LanguageEnum> cases[] = {
      {"zh", zh},          {"zh_CN", zh},       {"zh-CN", zh},           {"zh-Hans", zh},   {"zh-Hans-CN", zh},
      {"zh_SG.UTF-8", zh}, {"zh-Hans-HK", zh},  {"zh_Hans_TW", zh},      {"zh-Hant", zht},  {"zh-Hant-TW", zht},
      {"zh_TW", zht},      {"zh-tw", zht},      {"zh_HK.UTF-8", zht},    {"zh-HK", zht},    {"zh-MO", zht},
      {"zh-Hant-CN", zht}, {"en", en},          {"en_US.UTF-8", en},     {"en-GB", en},     {"en_IN@euro", en},
      {"fr_CA", fr},       {"de-AT", de},       {"it_CH", it},           {"ja_JP", jp},     {"ko-KR", kr},
      {"nl_BE", nl},       {"pt_BR", pt},       {"pt-PT", pt},           {"ru_UA", ru},     {"es-419", es},
      {"th_TH", th},       {"vi_VN", vi},       {"cs_CZ", unkonwn},      {"C", unkonwn},    {"POSIX", unkonwn},
      {"", unkonwn},       {"zha_CN", unkonwn}, {"sr-Latn-RS", unkonwn}, {"Hant", unkonwn}, {"TW", unkonwn},
  };
  for (const auto& [locale, language] : cases) {
    // Comparing names lets a failure print the languages as words.
    EXPECT_EQ(LanguageName(LanguageOfLocale(locale)), LanguageName(language)) << locale;
  }
}

TEST_F(LocalisationTest, TheLanguageFileComesBeforeTheDeviceUnlessItIsNonsense) {
  for (const auto& [locale, language] :
       {std::pair{"cs_CZ", LanguageEnum::unkonwn}, {"zh_SG", LanguageEnum::zh}, {"zh-Hant-TW", LanguageEnum::zht}}) {
    // The locale is an engine option, so it is set before the restart that makes it count.
    options.DeviceLocale = locale;
    RestartEngine();
    EXPECT_EQ(Localization::SystemLang(), language) << locale;
  }
  // The device is still at zh-Hant-TW from the loop above. "en" in the file overrides it, while
  // "elvish" is logged and leaves the device's zht in force.
  for (const auto& [text, language] : {std::pair{"en", LanguageEnum::en}, {"elvish", LanguageEnum::zht}}) {
    WriteFileAtomically(ResManager::DownloadDir() / "language", text);
    ResManager::Ins()->ReadDownloadDir();
    EXPECT_EQ(Localization::SystemLang(), language);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("elvish")));
}

TEST_F(LocalisationTest, ALoadTriesTheLanguageThenEnglishThenTheBarePathAndAPatchHidesTheBuiltIn) {
  Resources::Provide("Notes/A.txt", "bare");
  EXPECT_EQ(TextOf("Notes/A"), "bare");
  Resources::Provide("en/Notes/A.txt", "english");
  Resources::Provide("zh/Notes/A.txt", "chinese");
  EXPECT_EQ(TextOf("Notes/A"), "chinese");
  // The patch holds no A, yet it still hides the built-in zh/Notes/A, so the search moves on to
  // English.
  Patch("zh_!_Notes_!_A", {{"Other.txt", ""}});
  EXPECT_EQ(TextOf("Notes/A"), "english");
  Patch("zh_!_Notes_!_A", {{"A.txt", "patched"}});

  std::vector<std::string> heard;
  for (int i = 0; i < 2; ++i) {
    // Two loads of the same asset are under way together, and each must get its own callback.
    LResources::LoadAsync<TextAsset>("Notes/A", [&](Asset<TextAsset> asset) { heard.push_back(asset->Text); });
  }
  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre("patched", "patched"));
}

TEST_F(LocalisationTest, TemplateComponentsFollowTheLanguage) {
  LocalizedDict::Ins()->Dict["HELLO"] = "你好";
  // Only the zh folder has a Title font, so the fontPath in the template can be met only through
  // the language.
  Resources::Provide("zh/Title.ttf", *ReadFile(TestContentDir() / "fonts/fallback.ttc"));
  SceneObject& root = Build(R"(
    <Object>
      <Text name="Plain" text="Wide words"/>
      <Text name="Other" text="Wide words"><TextFontReassign fontPath="Title"/></Text>
      <Text name="Label"><TextHelper Key="HELLO"/></Text>
      <ShowByLang name="ForChinese" langs="zh zht" show="true"/>
      <ShowByLang langs="zh" show="false" Targets="@notForChinese"/>
      <Object id="notForChinese"/>
      <Image name="Icon"><ImageSpriteReassign atlasPath="UI" spriteName="Coin" autoResize="true"/></Image>
    </Object>)");
  EXPECT_EQ(root.Find("Label")->Require<Text>().Value(), "你好");
  // Both labels hold the same words, so a different size shows that the font was replaced.
  EXPECT_NE(root.Find("Other")->Require<Text>().TextSize(), root.Find("Plain")->Require<Text>().TextSize());
  // Without Targets a ShowByLang acts on its own object; with them it acts on the objects named,
  // here hiding one.
  EXPECT_TRUE(root.Find("ForChinese")->IsActive() && !root.Find("notForChinese")->IsActive());
  EXPECT_EQ(root.Find("Icon")->Size(), Sprite::Load("UI/Coin")->Size);
}

TEST_F(LocalisationTest, EachLanguageDrawsChineseInItsOwnFaceWithItsOwnPunctuation) {
  using Engine::Font;
  // Faces expected for an ideograph and for the ellipsis, a mark that Chinese and Latin fonts draw
  // differently. Under en and de the ideograph comes from the simplified face but the ellipsis
  // from the main one.
  const struct {
    LanguageEnum language;
    int ideographs, ellipsis;
  } cases[] = {
      {LanguageEnum::en, Font::kSimplifiedFace, Font::kMainFace},
      {LanguageEnum::zh, Font::kSimplifiedFace, Font::kSimplifiedFace},
      {LanguageEnum::zht, Font::kTraditionalFace, Font::kTraditionalFace},
      {LanguageEnum::de, Font::kSimplifiedFace, Font::kMainFace},
  };
  for (const auto& [language, ideographs, ellipsis] : cases) {
    Localization::SetLanguage(language);
    EXPECT_EQ(Font::Get().GlyphOf(U'骨').Face, ideographs) << LanguageName(language);
    EXPECT_EQ(Font::Get().GlyphOf(U'…').Face, ellipsis) << LanguageName(language);
    // Latin letters stay in the main face even when the language is Chinese.
    EXPECT_EQ(Font::Get().GlyphOf(U'A').Face, Font::kMainFace) << LanguageName(language);
  }
}

}  // namespace
}  // namespace VorqPlugin

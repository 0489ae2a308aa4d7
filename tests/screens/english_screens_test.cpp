// An English player reads English: no screen, tip or notice shows a Chinese character, on a phone or a television.
// Log lines are for developers, and may stay as they are.
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "drive/samples.h"
#include "engine/core/utf8.h"
#include "engine/render/font.h"
#include "platform/adverts/ads_module.h"
#include "screens/main/account/account_rules.h"
#include "screens/main/account/brivo_ad_dialog.h"
#include "screens/main/account/bv_pass_ui.h"
#include "support/scenario_test.h"
#include "support/services.h"

namespace Drive {
namespace {

using namespace GameClient;
using namespace UI;
using namespace std::string_literals;
namespace fs = std::filesystem;

// Han characters, CJK punctuation and the full-width forms that come with them.
bool IsChinese(char32_t c) {
  return (c >= 0x2e80 && c < 0xa000) || (c >= 0xf900 && c < 0xfb00) || (c >= 0xff00 && c < 0xfff0);
}

// The lines of `shown` that hold a Chinese character.
std::vector<std::string> ChineseLines(const std::string& shown) {
  std::vector<std::string> found;
  std::istringstream lines(shown);
  for (std::string line; std::getline(lines, line);) {
    if (std::ranges::any_of(Engine::Utf8::Decode(line), IsChinese)) found.push_back(line);
  }
  return found;
}

class EnglishScreensTest : public ScenarioTest, public testing::WithParamInterface<bool> {
 protected:
  void Start(const std::string& servicesUrl = "") {
    options.Language = "en";
    options.Television = GetParam();
    options.ServicesUrl = servicesUrl;
    Reopen();
    driver->StartPastTutorial();
  }

  void ExpectEnglishTip(const std::string& script) {
    if (!script.empty()) Play(script);
    const std::string tip = NextTip();
    EXPECT_NE(tip, "") << script;
    EXPECT_THAT(ChineseLines(tip), testing::IsEmpty()) << script;
  }
};

TEST_P(EnglishScreensTest, NoScreenShowsChinese) {
  Start();
  for (const std::string& path : ScreenTemplates()) {
    SCOPED_TRACE(path);
    EXPECT_THAT(ChineseLines(Play("open " + path + "\nwait 0.3\ntree")), testing::IsEmpty());
    // The host's sheets, tips and the like are not on the stack, and only a new start takes them away.
    Client::Ins()->Game->BackToNormal();
    Play("wait 0.1");
    const std::string screen = fs::path(path).filename();
    if (screen != "GameBoard" && IsShown(screen)) Start();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

TEST_P(EnglishScreensTest, TheAccountAndAdvertTipsAreInEnglish) {
  Start();
  for (const auto& [name, number] : {std::pair{"", ""}, {"John", "1"}, {"张三", ""}, {"张三", "11010519491331002X"}}) {
    const InputFault fault = CheckCard(name, number);
    ASSERT_TRUE(fault) << name << " " << number;
    EXPECT_THAT(ChineseLines(*fault), testing::IsEmpty()) << *fault;
  }

  // A service that answers with a page, one that answers nonsense, and one that grants everything.
  const Services::CannedServer page("<html>");
  const Services::CannedServer nonsense(R"({"code":1,"msg":[],"data":[]})");
  const Services::CannedServer granting(R"({"code":0,"data":{"id_card":true}})");
  const std::string bind = "tap Name/Field\ntype 张三\ntap Number/Field\ntype 11010519491231002X\ntap OK";
  for (const std::string& url : {page.Url(), nonsense.Url(), granting.Url()}) {
    SCOPED_TRACE(url);
    Start(url);
    BVPassUI::Show("", {}, BVPassUIType::BindCard);
    ExpectEnglishTip(bind);
    auto& ads = Client::Ins()->Ads->BrivoAds;
    if (!ads) ads = std::make_unique<BrivoAds>();
    ads->AdInfo = std::make_shared<BrivoAdInfo>(JObject{{"id", 1}, {"type", BrivoAdType::View}});
    if (IsShown("BVPass")) Play("back");
    BrivoAdDialog::Show({});
    // Any success spends the advert, whatever its data say, and tells the player nothing.
    if (url != nonsense.Url()) ExpectEnglishTip("wait 0.4\ntap Claim");
  }
  Client::Ins()->Ads->BrivoAdInfo()->IsRewarded = true;
  ExpectEnglishTip("tap Claim");
  TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(, EnglishScreensTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Television"s : "Phone"s; });

// Taiwan writes a dollar price as US$, since its own dollar is another; the mainland pays in yuan.
class PriceTest : public ScenarioTest, public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(PriceTest, ADiamondPackNamesItsCurrency) {
  const Services::RunningServices services;
  options.Language = GetParam().first;
  options.ServicesUrl = services.Url();
  Reopen();
  driver->StartPastTutorial();
  Play("tap MenuButton (4)\ntap Diamonds");
  ASSERT_TRUE(AwaitShown("ShopItem(Clone)"));
  const std::string tree = Play("tree");
  EXPECT_THAT(tree, testing::HasSubstr(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(, PriceTest,
                         testing::Values(std::pair<std::string, std::string>{"en", "\"$ 0.99\""},
                                         std::pair<std::string, std::string>{"zh", "\"￥ 6\""},
                                         std::pair<std::string, std::string>{"zht", "\"US$ 0.99\""}),
                         [](const auto& info) { return info.param.first; });

using EnglishStartTest = ScenarioTest;

TEST_F(EnglishStartTest, ReadsNoFaceOfAScriptThatItsScreensDoNotShow) {
  using Engine::Font;
  // In a process of its own, whose font no other test has used.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto startAndCheck = [&] {
    options.Language = "en";
    Reopen();
    driver->StartPastTutorial();
    Play("open UI/TaskDialog\nwait 0.3\nopen UI/HeroDetailBoard\nwait 0.3");
    std::string opened;
    for (int face = Font::kTraditionalFace; face < Font::kFaceCount; ++face) {
      if (Font::Get().IsOpen(face)) opened += Font::Get().FileOf(face).filename().string() + " ";
    }
    std::fprintf(stderr, "opened: %s\n", opened.c_str());
    std::_Exit(opened.empty() ? 0 : 1);
  };
  EXPECT_EXIT(startAndCheck(), testing::ExitedWithCode(0), "opened: \n");
}

}  // namespace
}  // namespace Drive

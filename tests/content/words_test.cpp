// The texts hold to docs/glossary.md: each thing has one word in each language, and traditional Chinese reads as
// Taiwan writes. A word listed here is one that the glossary rules out, with the word to use instead.
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/utf8.h"
#include "engine/render/font.h"
#include "support/engine_test.h"

namespace {

using testing::IsEmpty;

struct RuledOut {
  const char* word;
  const char* instead;
};

// The dictionaries and the tables, as the bake wrote them for `language`.
std::string AllTextsOf(const std::string& language) {
  std::string all;
  for (const char* file : {"BrivoText", "ScriptText", "UIPrefabText", "Data"}) {
    const std::filesystem::path path =
        Engine::TestContentDir() / "resources" / language / (file + std::string(".json"));
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    all += (std::ostringstream() << in.rdbuf()).str();
  }
  return all;
}

std::vector<std::string> Found(const std::string& language, std::initializer_list<RuledOut> words) {
  const std::string texts = AllTextsOf(language);
  std::vector<std::string> found;
  for (const RuledOut& ruled : words) {
    if (texts.find(ruled.word) != std::string::npos)
      found.push_back(ruled.word + std::string(" (") + ruled.instead + ")");
  }
  return found;
}

TEST(Words, EnglishHoldsToTheGlossary) {
  EXPECT_THAT(Found("en", {{"Collect", "Claim"},
                           {"Train", "Level up"},
                           {"Critical damage", "Crit damage"},
                           {"critical rating", "crit rate"},
                           {"Rise again", "Revive"},
                           {"Spoils", "Loot"},
                           {"Legendary", "Legend"},
                           {"purple", "Epic"},
                           {"orange", "Legend"},
                           {"blue hero", "Rare hero"},
                           {"green level", "Common"},
                           {"equipment", "gear"},
                           {"profession", "class"},
                           {"hysical armour", "Armour"},
                           {"New goods", "Restocks"},
                           {"\"Double\"", "Claim ×2"},
                           {"#2 s", "#2s"},
                           {"#3 s", "#3s"}}),
              IsEmpty());
}

TEST(Words, SimplifiedChineseHoldsToTheGlossary) {
  EXPECT_THAT(Found("zh", {{"战斗页", "征途"},
                           {"属性克制", "元素克制"},
                           {"这个属性", "这个元素"},
                           {"紫色", "史诗"},
                           {"橙色", "传说"},
                           {"蓝色", "稀有"},
                           {"绿色", "普通"},
                           {"品质", "品阶"},
                           {"召唤 # 次", "召唤 # 名英雄"},
                           {"上新", "刷新"},
                           {"衣甲", "铠甲"},
                           {"物理护甲", "护甲"},
                           {"魔法护甲", "魔抗"},
                           {"英雄升阶", "进阶"},
                           {"命中率", "命中"},
                           {"受伤降低", "受到的伤害降低"},
                           {"受伤提高", "受到的伤害增加"},
                           {"地块", "格子"},
                           {"拿取", "拿走"},
                           {"让其", "a plainer phrase"}}),
              IsEmpty());
}

TEST(Words, TraditionalChineseReadsAsTaiwanWrites) {
  EXPECT_THAT(Found("zht", {{"充值", "儲值"},
                            {"二維碼", "QR 碼"},
                            {"掃碼", "掃描"},
                            {"遊客", "訪客"},
                            {"反饋", "回饋"},
                            {"下劃線", "底線"},
                            {"砍價", "殺價"},
                            {"上新", "刷新"},
                            {"首通", "首次通關"},
                            {"身份證", "身分證"},
                            {"獲取", "取得"},
                            {"幾率", "機率"},
                            {"返回值", "a sentence"},
                            {"使用者協議", "使用條款"},
                            {"船伕", "船夫"},
                            {"“", "「"},
                            {"”", "」"},
                            {"\"$ {0}", "US$ {0}"},
                            {"週歲", "歲"},
                            {"當前", "目前"},
                            {"售罄", "售完"},
                            {"連線帳號", "連線至帳號"}}),
              IsEmpty());
}

using Letterforms = Engine::EngineTest;

// The traditional face is cut down to what the texts use: a character left out would fall back to the simplified
// face, and be drawn in its mainland form.
TEST_F(Letterforms, EveryChineseCharacterOfTheTraditionalTextsIsInTheTaiwanFace) {
  using Engine::Font;
  Font::Choose({Font::kTraditionalFace, true});
  std::set<std::string> elsewhere;
  for (const char32_t code : Engine::Utf8::Decode(AllTextsOf("zht"))) {
    if (code >= 0x2E80 && Font::Get().GlyphOf(code).Face != Font::kTraditionalFace) {
      elsewhere.insert(Engine::Utf8::Encode(std::u32string(1, code)));
    }
  }
  EXPECT_THAT(elsewhere, IsEmpty());
}

}  // namespace

// The texts hold to docs/glossary.md: each thing has one word in each language, and traditional Chinese reads as
// Taiwan writes. A word listed here is one that the glossary rules out, with the word to use instead.
#include <fstream>
#include <sstream>

#include "framework/json/json.h"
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

// A tip is a sentence, and ends as one. A key that is also a dialog's title reads as the title, and is not listed.
TEST(Words, EveryEnglishTipEndsAsASentence) {
  std::map<std::string, std::string, std::less<>> texts;
  for (const char* file : {"BrivoText", "ScriptText", "UIPrefabText"}) {
    std::ifstream in(Engine::TestContentDir() / "resources/en" / (file + std::string(".json")));
    const std::optional<VorqPlugin::JObject> table =
        VorqPlugin::JObject::Parse((std::ostringstream() << in.rdbuf()).str());
    ASSERT_TRUE(table) << file;
    for (const VorqPlugin::JToken& text : *table) texts[std::string(text.Name())] = text.AsString();
  }
  std::vector<std::string> unfinished;
  for (const char* key : {"GAMECLIENT_BRIVOADS_REQUESTAPI",
                          "GAMECLIENT_BVPASSLOGIN_BINDCARD",
                          "GAMECLIENT_BVPASSLOGIN_REQUESTCALLBACK",
                          "GAMECLIENT_BVPASSLOGIN_REQUESTCALLBACK_1",
                          "GAMECLIENT_GAME_HEROINFO_ADDATTR",
                          "GAMECLIENT_GAME_HEROINFO_ADDATTR_1",
                          "GAMECLIENT_GAME_HEROINFO_ADDATTR_2",
                          "GAMECLIENT_MAZE_RANDOMEVENTMAZEMAPINFO_GETREWARD",
                          "GAMECLIENT_MAZE_RANDOMEVENTMAZEMAPINFO_GETREWARD_1",
                          "GAMECLIENT_MAZE_SPAMAZEMAPINFO_NORMALSPA",
                          "GAMECLIENT_MAZE_SPAMAZEMAPINFO_SUPERSPA",
                          "GAMECLIENT_PLAYERMODULE_ADDDIAMOND",
                          "GAMECLIENT_PLAYERMODULE_ADSGETOFFLINEREWARD",
                          "GAMECLIENT_PLAYERMODULE_SHOWVIDEO",
                          "GAMECLIENT_PLAYERMODULE_USECOIN",
                          "GAMECLIENT_PLAYERMODULE_USEDIAMOND",
                          "GAMECLIENT_PLAYERMODULE_USEEXP",
                          "UI_BATTLETEAMBOARD_1",
                          "UI_BATTLETEAMBOARD_2",
                          "UI_BRIVOADDIALOG_GETREWARD",
                          "UI_BVPASSUI_DOBINDCARD",
                          "UI_BVPASSUI_DOBINDCARD_1",
                          "UI_BVPASSUI_DOBINDCARD_2",
                          "UI_BVPASSUI_DOBINDCARD_3",
                          "UI_BVPASSUI_DOBINDCARD_4",
                          "UI_BVPASSUI_DOCHECK",
                          "UI_BVPASSUI_DOLOGIN",
                          "UI_BVPASSUI_DOLOGIN_1",
                          "UI_BVPASSUI_DOREGISTER",
                          "UI_BVPASSUI_DOREGISTER_1",
                          "UI_BVPASSUI_DOREGISTER_2",
                          "UI_BVPASSUI_DOREGISTER_3",
                          "UI_COMPOSEPAGE_GETEMPTYGRID",
                          "UI_EQUIPSHOPDIALOG",
                          "UI_FIGHTBOSSBOARD",
                          "UI_GAMEBOARD",
                          "UI_GAMEBOARD_BTNWORLDMAP",
                          "UI_GRADEPAGE_ADDMATERIALHERO",
                          "UI_GRADEPAGE_BTNUPGRADE",
                          "UI_HERODETAILBOARD_BTNUPLV",
                          "UI_HEROUPGRADEITEM_ONPOINTERCLICK",
                          "UI_HEROUPGRADEITEM_ONPOINTERCLICK_1",
                          "UI_ITEMINFODIALOG",
                          "UI_MAZEBAGDIALOG",
                          "UI_MAZEBOARD_BTNREBORN",
                          "UI_MAZEMAPITEM_ONPOINTERCLICK",
                          "UI_MAZEMAPITEM_ONPOINTERCLICK_1",
                          "UI_MAZEREWARDDIALOG_BTNTREASURE",
                          "UI_MAZEREWARDDIALOG_NOTREASURE",
                          "UI_MAZETRAVELDIALOG_BTNGETDISCOUNT",
                          "UI_PVEBOARD_NONELEFT",
                          "UI_PVPSTARTDIALOG_2",
                          "UI_REDEEMCODEDIALOG_BTNOK",
                          "UI_REDEEMCODEDIALOG_GETREDEEMREWARD",
                          "UI_REDEEMCODEDIALOG_REFUSED",
                          "UI_REDEEMCODEDIALOG_UNREACHABLE",
                          "UI_SELECTEQUIPDIALOG",
                          "UI_SHOPINFOITEM",
                          "UI_SHOPITEM_BTNCONSUMABLE",
                          "UI_SHOPREFRESHDIALOG_1",
                          "UI_TASKITEM_2",
                          "UI_TASKITEM_3"}) {
    ASSERT_TRUE(texts.contains(key)) << key;
    const std::string& text = texts.find(key)->second;
    if (!text.ends_with('.') && !text.ends_with('!') && !text.ends_with('?')) unfinished.push_back(key + (": " + text));
  }
  EXPECT_THAT(unfinished, IsEmpty());
}

}  // namespace

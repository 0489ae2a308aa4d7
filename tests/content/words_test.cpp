// The texts hold to docs/glossary.md: each thing has one word in each language, and traditional Chinese reads as
// Taiwan writes. A word listed here is one that the glossary rules out, with the word to use instead; the glossary's
// rules for writing Chinese (numbers, levels, stages, tips) are checked at every place of every text.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/utf8.h"
#include "engine/render/font.h"
#include "framework/json/json.h"
#include "support/engine_test.h"

namespace {

using testing::IsEmpty;
using VorqPlugin::JObject;

// Only `word` is searched for; `instead` goes into the failure message.
struct RuledOut {
  const char* word;
  const char* instead;
};

// The dictionaries and the tables, as the bake wrote them for `language`.
std::string AllTextsOf(const std::string& language) {
  // The files are joined as raw JSON, with keys, quotes and punctuation still in them. That is why
  // a word in the lists below can include a quotation mark to pin it to the start or the end of a
  // value. A file that cannot be opened is reported and adds nothing, and the others are still
  // read.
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
    // A plain search for a substring that minds capitals: "Collect" is also found in "Collected",
    // but not in "collect". Each word is reported once, however often it occurs, in the form
    // "Collect (Claim)".
    if (texts.find(ruled.word) != std::string::npos)
      found.push_back(ruled.word + std::string(" (") + ruled.instead + ")");
  }
  return found;
}

// Decodes UTF-8 so that the rules can look at whole characters by index. The first byte gives the
// length, the mask strips its length bits, and each following byte adds six bits. 级 is E7 BA A7:
// the length is 3, E7 & 0x0F leaves 7, BA makes it 0x1FA and A7 makes it 0x7EA7. The input has to
// be valid UTF-8; the bound in the inner loop only keeps a character cut off at the end from being
// read past it.
std::u32string CodePoints(const std::string& text) {
  std::u32string points;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) point = point << 6 | (text[i + k] & 0x3F);
    points += point;
    i += length;
  }
  return points;
}

// The reverse of CodePoints, used to print excerpts. Each range of code points takes one byte more
// than the one before, with the high bits in the first byte and six bits in each of the rest:
// 0x7EA7 gives E0 | 7, 80 | 3A and 80 | 27, which is E7 BA A7 again.
std::string Utf8(std::u32string_view points) {
  std::string text;
  for (const char32_t c : points) {
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      text += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
               static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      text += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
               static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
  }
  return text;
}

// Chinese punctuation lies outside this range (。 is U+3002), so a space between it and a number
// breaks no rule.
bool IsHan(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
// Where a number that the game fills in begins or ends: a digit, "#", or the braces of "{0}".
bool BeginsNumber(char32_t c) { return IsDigit(c) || c == '#' || c == '{'; }
// A percent sign ends a number but cannot begin one, so the space in "10% 伤害" is a breach too.
bool EndsNumber(char32_t c) { return IsDigit(c) || c == '#' || c == '}' || c == '%'; }

// substr cuts the piece short at the end of the text, so a word that no longer fits compares
// unequal. `at` itself must not lie beyond the end, or substr throws.
bool HasAt(std::u32string_view text, size_t at, std::u32string_view word) {
  return text.substr(at, word.size()) == word;
}

// A rule of writing looks at one place of a text and says whether the text breaks it there.
using Rule = bool (*)(std::u32string_view text, size_t at);

// 今日剩余{0}次, never 今日剩余 {0} 次.
bool SpaceBesideNumber(std::u32string_view text, size_t at) {
  // A space needs a neighbour on both sides to be judged, and this line also keeps the two lookups
  // below within the text.
  if (text[at] != ' ' || at == 0 || at + 1 >= text.size()) return false;
  return (IsHan(text[at - 1]) && BeginsNumber(text[at + 1])) || (EndsNumber(text[at - 1]) && IsHan(text[at + 1]));
}

// A date and time sets its figures apart, so that they read as a date: 从 {2} 年 {1} 月 {0} 日 {3:00}:{4:00} 保存.
bool DateRunTogether(std::u32string_view text, size_t at) {
  const char32_t c = text[at];
  if (c != U'年' && c != U'月' && c != U'日') return false;
  // "{2}年" and "年{1}" are breaches and "{2} 年 {1}" is not. Only braces count here, so figures
  // written out, as in 5月, pass.
  return at > 0 && (text[at - 1] == '}' || (at + 1 < text.size() && text[at + 1] == '{'));
}

// A level is Lv.{0}; only a number of levels, as in 提升{0}级, is counted in 级.
bool LevelInJi(std::u32string_view text, size_t at) {
  if (text[at] != U'级' && text[at] != U'級') return false;
  // Walks back from 级 over the number before it, first a placeholder in braces and then plain
  // digits. In 提升{0}级, 级 is at 5 and `start` ends at 2, on the opening brace, so that the two
  // characters before it can be compared with 提升.
  size_t start = at;
  if (start > 0 && text[start - 1] == '}') {
    while (start > 0 && text[start - 1] != '{') --start;
    if (start > 0) --start;
  }
  while (start > 0 && IsDigit(text[start - 1])) --start;
  // No number stands before the character, so it is part of a word such as 等级.
  if (start == at) return false;
  // 提升 is written the same in both scripts, so one comparison serves zh and zht. It has to stand
  // directly before the number: 达到{0}级 is a breach.
  return !(start >= 2 && HasAt(text, start - 2, U"提升"));
}

// A stage is 第1-3关: 通关第#关, never 通关 # 关 or 通关1-3.
bool StageWithoutDi(std::u32string_view text, size_t at) {
  constexpr std::u32string_view kWords[] = {U"通关", U"通關", U"关卡", U"關卡"};
  // Looks at the first character after the word, past any spaces. In 通关 # 关 that is "#", a breach;
  // in 通关第#关 it is 第, which begins no number. A word at the very end of the text breaks nothing.
  for (const std::u32string_view word : kWords) {
    if (!HasAt(text, at, word)) continue;
    size_t next = at + word.size();
    while (next < text.size() && text[next] == ' ') ++next;
    return next < text.size() && BeginsNumber(text[next]);
  }
  return false;
}

// A date and time written as the rules want it, which is the one place where figures stand apart.
std::string WithoutDates(const std::string& texts) {
  // Matches year, month, day and time in this order with these spaces, each figure either a
  // placeholder or written out, so "{2} 年 {1} 月 {0} 日 {3:00}:{4:00}" shrinks to "DATE". Left in
  // place, its spaces would all be breaches of SpaceBesideNumber. A date with no time after it
  // does not match and stays. The pattern works on UTF-8 bytes because the Chinese characters
  // stand in it only as fixed sequences, outside every bracket and repetition.
  const std::regex date(R"((\{\d\}|\d+) 年 (\{\d\}|\d+) 月 (\{\d\}|\d+) 日 (\{\d:00\}|\d+):(\{\d:00\}|\d+))");
  return std::regex_replace(texts, date, "DATE");
}

// Each place in the texts of `language` that breaks `rule`, with a little of the text around it.
std::vector<std::string> Breaches(const std::string& language, Rule rule) {
  // The dates go first, while the text is still bytes as std::regex needs it; only then is it
  // decoded for the rules.
  const std::u32string texts = CodePoints(WithoutDates(AllTextsOf(language)));
  std::vector<std::string> found;
  for (size_t at = 0; at < texts.size(); ++at) {
    // The excerpt is 16 characters long and starts 8 before the breach, or at the start of the
    // text when there are fewer. Being cut by code points, it cannot split a character.
    if (rule(texts, at)) found.push_back(Utf8(std::u32string_view(texts).substr(at < 8 ? 0 : at - 8, 16)));
  }
  return found;
}

// The keys that the code shows as tips, by their literal name.
std::set<std::string> TipKeys() {
  // Matches only a call whose first argument opens with a quoted key of capitals, digits and
  // underscores. A key held in a variable or put together at run time is not seen, so the test
  // below does not cover it.
  const std::regex call(R"(ShowTip\("([A-Z0-9_]+)\")");
  std::set<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(EMBERLINE_SOURCES_DIR)) {
    std::ifstream in(entry.path());
    const std::string code = (std::ostringstream() << in.rdbuf()).str();
    for (std::sregex_iterator match(code.begin(), code.end(), call), end; match != end; ++match)
      keys.insert((*match)[1]);
  }
  return keys;
}

TEST(Words, ChineseTextsFollowTheWritingRules) {
  const struct {
    const char* name;
    Rule rule;
  } rules[] = {{"space beside a number", SpaceBesideNumber},
               {"level counted in 级", LevelInJi},
               {"stage without 第", StageWithoutDi},
               {"date run together", DateRunTogether}};
  for (const char* language : {"zh", "zht"}) {
    for (const auto& [name, rule] : rules) EXPECT_THAT(Breaches(language, rule), IsEmpty()) << language << ": " << name;
  }
}

TEST(Words, ChineseTipsEndWithoutAFullStop) {
  const std::set<std::string> keys = TipKeys();
  // Without this floor, a renamed ShowTip or a wrong source path would leave no keys, and the test
  // would pass having checked nothing.
  ASSERT_GT(keys.size(), 20u);
  for (const char* language : {"zh", "zht"}) {
    std::vector<std::string> ending;
    for (const char* file : {"BrivoText", "ScriptText", "UIPrefabText"}) {
      std::ifstream in(Engine::TestContentDir() / "resources" / language / (file + std::string(".json")));
      const JObject texts = JObject::OptParse((std::ostringstream() << in.rdbuf()).str());
      for (const std::string& key : texts.Keys()) {
        const std::string text = texts[key].AsString();
        // Only texts shown as tips are held to this; a longer description may well end with a full
        // stop.
        if (keys.contains(key) && text.ends_with("。")) ending.push_back(key + ": " + text);
      }
    }
    EXPECT_THAT(ending, IsEmpty()) << language;
  }
}

TEST(Words, EnglishHoldsToTheGlossary) {
  // Since the search minds capitals, the spelling of an entry sets its reach: "hysical armour"
  // finds both "Physical" and "physical", "purple" leaves a capitalised "Purple" alone, and
  // "Double" in its quotes is found only as a whole value and not inside a sentence.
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
                           {"#3 s", "#3s"},
                           {"...", "…"}}),
              IsEmpty());
}

TEST(Words, SimplifiedChineseHoldsToTheGlossary) {
  // The ruled-out form may contain the right one, as 物理护甲 contains 护甲, because only the longer is
  // searched for. The other way round would not work: an entry that is part of its own replacement
  // would be found in every corrected text.
  EXPECT_THAT(Found("zh", {{"战斗页", "征途"},
                           {"属性克制", "元素特性"},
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
                           {"让其", "a plainer phrase"},
                           {"召唤十次", "十连召唤"},
                           {"颗钻石", "钻石"},
                           {"精良装备", "a grade"},
                           {"Emberline", "余烬之路"},
                           {"关于与账号", "账号与关于"},
                           {"告诉朋友", "邀请好友"},
                           {"寒颤", "冰封"},
                           {"炭渣", "焦岩"},
                           {"火星", "星火 or 火种, since 火星 is also Mars"},
                           {"快手", "眼疾手快"},
                           {"点选", "点击, since 点选 is Taiwan's word"},
                           {"元素克制", "元素特性"},
                           {"永久生效", "被动效果"},
                           {"减缓", "降低, the one verb for a lowered stat"},
                           {"一只行囊", "一个行囊"},
                           {"...", "……"}}),
              IsEmpty());
}

TEST(Words, TraditionalChineseReadsAsTaiwanWrites) {
  // Some pairs run against the simplified list: there 点选 gives way to 点击, here 點擊 gives way to 點選.
  // An entry must therefore be judged for each language by itself. The dollar entry begins with a
  // quotation mark, so it finds a value that starts with "$ {0}" but not one that starts with "US$
  // {0}".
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
                            {"連線帳號", "連線至帳號"},
                            {"點擊", "點選"},
                            {"項目", "專案"},
                            {"對象", "物件"},
                            {"眩暈", "暈眩"},
                            {"焦巖", "焦岩"},
                            {"遺蹟", "遺跡"},
                            {"兌換碼", "序號"},
                            {"集市", "市集"},
                            {"幫助", "說明"},
                            {"返還", "退還"},
                            {"哎喲", "唉唷"},
                            {"身分證號不", "身分證號碼"},
                            {"篝火", "營火"},
                            {"貨攤", "攤位"},
                            {"...", "……"}}),
              IsEmpty());
}

// A tip is a sentence, and ends as one. A key that is also a dialog's title reads as the title, and is not listed.
TEST(Words, EveryEnglishTipEndsAsASentence) {
  // std::less<> lets the map be searched with a plain character pointer, with no std::string built
  // for each lookup.
  std::map<std::string, std::string, std::less<>> texts;
  for (const char* file : {"BrivoText", "ScriptText", "UIPrefabText"}) {
    std::ifstream in(Engine::TestContentDir() / "resources/en" / (file + std::string(".json")));
    const std::optional<VorqPlugin::JObject> table =
        VorqPlugin::JObject::Parse((std::ostringstream() << in.rdbuf()).str());
    ASSERT_TRUE(table) << file;
    // Should two files hold the same key, the text of the later one is kept.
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
    // Stops at a key that has left the dictionaries, which also keeps the lookup below from
    // following the end iterator. The list is kept by hand, so a renamed key has to be renamed
    // here too.
    ASSERT_TRUE(texts.contains(key)) << key;
    const std::string& text = texts.find(key)->second;
    // The mark must be the very last character: a closing quote, a bracket or a space after it
    // counts as unfinished.
    if (!text.ends_with('.') && !text.ends_with('!') && !text.ends_with('?')) unfinished.push_back(key + (": " + text));
  }
  EXPECT_THAT(unfinished, IsEmpty());
}

// Every text of the English dictionaries, by key.
std::map<std::string, std::string, std::less<>> EnglishTexts() {
  std::map<std::string, std::string, std::less<>> texts;
  for (const char* file : {"BrivoText", "ScriptText", "UIPrefabText"}) {
    std::ifstream in(Engine::TestContentDir() / "resources/en" / (file + std::string(".json")));
    const JObject table = JObject::OptParse((std::ostringstream() << in.rdbuf()).str());
    for (const std::string& key : table.Keys()) texts[key] = table[key].AsString();
  }
  return texts;
}

// The keys that the templates show as titles: a dialog's or a board's title, a ribbon, and a celebration's banner;
// and those that the code gives a dialog as its title, which are named so (UI_QUITUNSAVED_TITLE).
std::set<std::string> TitleKeys(const std::map<std::string, std::string, std::less<>>& texts) {
  // Three forms are taken: title="KEY" in any tag, key="KEY" inside a Ribbon tag, and key="KEY"
  // after a quoted name that ends in Celebration. [^>]* keeps the last two from running on into
  // the next tag, and \s makes sure that the attribute is `key` itself and not a longer name
  // ending in it. The raw string needs its `re` delimiter because the pattern contains a bracket
  // followed by a quote, which would otherwise end it.
  const std::regex title(R"re((?:title="|<Ribbon[^>]*\skey="|Celebration"[^>]*\skey=")([A-Z][A-Za-z0-9_]+)")re");
  std::set<std::string> keys;
  const std::filesystem::path templates = std::filesystem::path(EMBERLINE_SOURCES_DIR) / "../content/templates";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(templates)) {
    std::ifstream in(entry.path());
    const std::string markup = (std::ostringstream() << in.rdbuf()).str();
    for (std::sregex_iterator match(markup.begin(), markup.end(), title), end; match != end; ++match)
      keys.insert((*match)[1]);
  }
  for (const auto& [key, text] : texts)
    if (key.ends_with("_TITLE") || key.find("_TITLE_") != std::string::npos) keys.insert(key);
  for (const auto& [key, text] : texts)
    if (key.ends_with("_TITLE") || key.find("_TITLE_") != std::string::npos) keys.insert(key);
  return keys;
}

// Title case: every word begins with a capital but the short joining words inside the title.
bool IsTitleCase(const std::string& text) {
  // Words are compared as they stand, punctuation included, so "of" may stay small inside a title
  // but "of," may not.
  static const std::set<std::string, std::less<>> kSmall = {"a",  "an", "the", "and", "or", "of",  "to",
                                                            "in", "on", "at",  "for", "by", "with"};
  std::istringstream words(text);
  bool first = true;
  // `first` is cleared in the loop's own step, so it also happens after a `continue`. A leading
  // figure therefore counts as the first word: "5 of Them" passes, while "of Them" fails.
  for (std::string word; words >> word; first = false) {
    // Words that begin with a figure, a placeholder or a sign have no case to check. The cast is
    // needed because isalpha is undefined for negative values, which the bytes of a UTF-8
    // character can be where char is signed.
    if (!std::isalpha(static_cast<unsigned char>(word[0]))) continue;
    if (!first && kSmall.contains(word)) continue;
    if (!std::isupper(static_cast<unsigned char>(word[0]))) return false;
  }
  return true;
}

TEST(Words, EnglishTitlesAreInTitleCase) {
  // These two try the helper itself, so that one which accepted or refused everything would be
  // noticed before the real titles are read.
  EXPECT_TRUE(IsTitleCase("Who Answers the Call?"));
  EXPECT_FALSE(IsTitleCase("Grade up"));
  const auto texts = EnglishTexts();
  const std::set<std::string> keys = TitleKeys(texts);
  ASSERT_GT(keys.size(), 40u);
  std::vector<std::string> unlike;
  for (const std::string& key : keys) {
    // A template may name a key that no dictionary has; it is reported here, before the lookup
    // below relies on it.
    ASSERT_TRUE(texts.contains(key)) << key;
    const std::string& text = texts.find(key)->second;
    if (!IsTitleCase(text)) unlike.push_back(key + ": " + text);
  }
  EXPECT_THAT(unlike, IsEmpty());
}

// An amount in an English sentence groups its thousands (5,000 coins), whether the table writes it or the game fills
// it in; a counter's big-number form (5K, 51.01K) is another kind, and has no run of four digits either.
TEST(Words, EnglishAmountsGroupTheirThousands) {
  // One quoted string of the JSON, in which a backslash takes the next character with it, so that
  // an escaped quote does not end the string early.
  const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  // Finds four or more digits in a row: "5000 coins" is caught, while "5,000 coins" has no run
  // longer than three. A run right after a comma, a full stop, a brace or a colon, or right before
  // a closing brace, is left alone, which spares decimals and formats such as {0:0000}.
  const std::regex ungrouped(R"((^|[^\d,.{:])\d{4,}(?![\d}]))");
  // \1 asks for the same argument twice: "{0} {0:coin" is a bare number followed by its own unit,
  // and is caught. "{0} {1:coin" is not, nor is a first placeholder that already carries a format.
  const std::regex plainAmount(R"(\{(\d)\} \{\1:(coin|diamond|experience))");
  std::vector<std::string> found;
  const std::string texts = AllTextsOf("en");
  for (std::sregex_iterator text(texts.begin(), texts.end(), literal), end; text != end; ++text) {
    const std::string value = (*text)[1];
    if (value.find(' ') == std::string::npos) continue;  // a key, an ID or a list of numbers
    if (std::regex_search(value, ungrouped) || std::regex_search(value, plainAmount)) found.push_back(value);
  }
  EXPECT_THAT(found, IsEmpty());
}

using Letterforms = Engine::EngineTest;

// The traditional face is cut down to what the texts use: a character left out would fall back to the simplified
// face, and be drawn in its mainland form.
TEST_F(Letterforms, EveryChineseCharacterOfTheTraditionalTextsIsInTheTaiwanFace) {
  using Engine::Font;
  // The face has to be chosen before the loop, since GlyphOf answers for the font in use at the
  // time.
  Font::Choose({Font::kTraditionalFace, true});
  std::set<std::string> elsewhere;
  for (const char32_t code : Engine::Utf8::Decode(AllTextsOf("zht"))) {
    // Everything from the CJK radicals at 0x2E80 upwards is checked, which takes in punctuation
    // such as 。 and 「 as well as the characters; Latin letters and digits lie below and may come
    // from another face.
    if (code >= 0x2E80 && Font::Get().GlyphOf(code).Face != Font::kTraditionalFace) {
      // The set lists each character once, however many texts use it.
      elsewhere.insert(Engine::Utf8::Encode(std::u32string(1, code)));
    }
  }
  EXPECT_THAT(elsewhere, IsEmpty());
}

}  // namespace

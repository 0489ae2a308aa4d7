// Lines break where a reader of the language expects them: between Chinese words, at the end of a clause, evenly,
// and never inside a title or a hyphenated word that fits a line.
#include "engine/core/utf8.h"
#include "engine/render/text_layout.h"
#include "framework/localisation/localization.h"
#include "support/engine_test.h"

namespace VorqPlugin {
namespace {

using Engine::TextLayout;
using Engine::TextStyle;

class LineBreaksTest : public EngineTest {
 protected:
  static constexpr float kAny = TextLayout::kUnbounded;

  float Width(std::string_view text) {
    layout.Build(text, style, {kAny, kAny});
    return layout.Size().x;
  }

  // The lines of `text` laid out as wide as `room` is long, with "⏎" between them.
  std::string Lines(std::string_view text, std::string_view room) {
    layout.Build(text, style, {Width(room), kAny});
    std::string lines;
    for (std::size_t line = 0; line < layout.LineCount(); ++line) {
      if (line > 0) lines += "⏎";
      lines += layout.LineText(line);
    }
    return lines;
  }

  TextLayout layout;
  TextStyle style;
};

// Each room is the first line as the layout once set it, at the character where the width ran out.
TEST_F(LineBreaksTest, EachLanguageBreaksItsLinesAsAReaderExpects) {
  using enum LanguageEnum;
  const struct {
    LanguageEnum Language;
    std::string_view Text, Room, Expected;
  } cases[] = {
      // Chinese breaks between words, and after a clause's end where the line so ended is about half full.
      {zh, "召唤需要钻石。这个宝箱每天都有钻石可领。", "召唤需要钻石。这个宝箱每天都有钻",
       "召唤需要钻石。⏎这个宝箱每天都有钻石可领。"},
      {zh, "点击新英雄即可上阵，最多可上阵六名。", "点击新英雄即可上阵，最多可上",
       "点击新英雄即可上阵，⏎最多可上阵六名。"},
      {zh, "火元素坚韧，受到的伤害降低。", "火元素坚韧，受到的伤", "火元素坚韧，⏎受到的伤害降低。"},
      {zh, "冰元素易碎，受到的伤害增加。", "冰元素易碎，受到的伤", "冰元素易碎，⏎受到的伤害增加。"},
      {zh, "攻击力提升，暴击伤害提升", "攻击力提升，暴击伤害提", "攻击力提升，⏎暴击伤害提升"},
      {zh, "挑战成功后可获得大量金币和经验", "挑战成功后可获得大量金", "挑战成功后可获得⏎大量金币和经验"},
      {zh, "每天可免费召唤一次英雄", "每天可免费召唤一", "每天可免费⏎召唤一次英雄"},
      // A particle stays with the word before it; a title stays whole.
      {zh, "勇敢的小英雄们", "勇敢的小英雄", "勇敢的⏎小英雄们"},
      {zh, "请先阅读并同意《用户协议》和《隐私政策》", "请先阅读并同意《用户协议》和《隐私",
       "请先阅读并同意⏎《用户协议》和《隐私政策》"},
      // A number keeps its unit and its 第 as the language counts them.
      {zh, "通关第3章后解锁竞技场", "通关第3章后解锁竞", "通关第3章后⏎解锁竞技场"},
      {zh, "恢复当前生命的30%。", "恢复当前生命的3", "恢复当前⏎生命的30%。"},
      {zht, "5%機率直接贏得戰鬥", "5%機率直接贏", "5%機率直接⏎贏得戰鬥"},
      {zht, "請先閱讀並同意《使用條款》和《隱私權政策》", "請先閱讀並同意《使用條款》和《隱私",
       "請先閱讀並同意《使用條款》⏎和《隱私權政策》"},
      {zht, "召喚需要鑽石。這個寶箱每天都有鑽石可領。", "召喚需要鑽石。這個寶箱每天都有鑽",
       "召喚需要鑽石。⏎這個寶箱每天都有鑽石可領。"},
      {zht, "點擊新英雄即可上陣，最多可上陣六名。", "點擊新英雄即可上陣，最多可上",
       "點擊新英雄即可上陣，⏎最多可上陣六名。"},
      {zht, "火元素堅韌，受到的傷害降低。", "火元素堅韌，受到的傷", "火元素堅韌，⏎受到的傷害降低。"},
      {zht, "挑戰成功後可獲得大量金幣和經驗", "挑戰成功後可獲得大量金", "挑戰成功後可獲得⏎大量金幣和經驗"},
      // English keeps a hyphenated word whole, prefers a clause's end, and evens its lines.
      {en, "Tap your new hero to join the line-up. There is room for six.", "Tap your new hero to join the line-",
       "Tap your new hero to join⏎the line-up. There is room for six."},
      {en, "Each grade-up needs more gold", "Each grade-up needs more g", "Each grade-up⏎needs more gold"},
      {en, "Fire is tough: it takes less damage.", "Fire is tough: it takes less",
       "Fire is tough:⏎it takes less damage."},
      {en, "Heroes grade-up with stars, and every star makes them stronger.", "Heroes grade-up with stars, and every",
       "Heroes grade-up with stars,⏎and every star makes them stronger."},
      {en, "Wounded heroes heal by 30 percent of their health", "Wounded heroes heal by 30",
       "Wounded heroes heal by⏎30 percent of their health"},
      {en, "Your heroes grow stronger with every level they gain.", "Your heroes grow stronger with every level",
       "Your heroes grow stronger⏎with every level they gain."},
  };
  for (const auto& [language, text, room, expected] : cases) {
    Localization::SetLanguage(language);
    EXPECT_EQ(Lines(text, room), expected) << LanguageName(language) << ": " << text;
    EXPECT_TRUE(layout.Fits()) << text;
  }
}

TEST_F(LineBreaksTest, TypedChineseBreaksBetweenWordsInAnyLanguage) {
  style.IsOutsideInput = true;
  for (const LanguageEnum language : {LanguageEnum::en, LanguageEnum::zh}) {
    Localization::SetLanguage(language);
    EXPECT_EQ(Lines("欢迎来到我的公会", "欢迎来到我的公"), "欢迎来到⏎我的公会");
  }
}

TEST_F(LineBreaksTest, ATitleOrAHyphenatedWordBreaksInsideOnlyWhenWiderThanALine) {
  Localization::SetLanguage(LanguageEnum::zh);
  EXPECT_EQ(Lines("在「无尽之塔」中挑战更高层数", "在「无尽之"), "在「无尽之⏎塔」中挑战⏎更高层数");
  Localization::SetLanguage(LanguageEnum::en);
  EXPECT_EQ(Lines("first-clear", "first-cle"), "first-⏎clear");
}

}  // namespace
}  // namespace VorqPlugin

// The player's progress, with the shipped tables, across restarts and damage.
#include "framework/json/json.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

using namespace testing;

class SaveTest : public ClientTest {
 protected:
  // The ID also ends the save key "BG_ITEM_KEY101" that the damage test overwrites, so the two
  // have to change together.
  static constexpr int kCoinBox = 101;

  SaveTest() { CloseShop(); }

  // Leaves the heroes 0 (graded, wearing piece 1), 1 and 4, the pieces 2 and 3 in the bag, and a stack of boxes.
  static void PlayARound() {
    const HeroPtr hero = Heroes().HeroInfos[0];
    Player().AddExp(1000);
    for (int i = 0; i < 5; ++i) hero->HeroUpLv();
    // The two added heroes take the IDs 2 and 3 and are used up as material here, which is why the
    // next hero added gets 4.
    hero->HeroUpGrade({Heroes().AddHero(1001, true), Heroes().AddHero(1001, true)});
    Heroes().AddHero(3001, true);
    const EquipList pieces = Equipment().DropEquips(40, 4, 4, 3, 5);
    Equipment().SaveEquips(pieces);
    hero->Equip(pieces[0]);
    pieces[3]->Sell();
    Bag().AddItemToBag(ItemAmount(kCoinBox, 3));
    Bag().FindItemByID(kCoinBox)->Use(1);
    Skills().UpSkillLevel(1001, 3);
  }

  // Joins the progress into one text, so that two states compare with a single equality. The order
  // of the heroes and of the bag counts too; diamonds are left out.
  static std::string Everything() {
    JArray state{Player().Coin(), Player().Exp(), Heroes().BattleTeam.MemberIDs(),
                 Skills().DicSkillInfos.at(1001)->Level};
    for (const HeroPtr& hero : Heroes().HeroInfos) state.Add(hero->ToJson());
    for (const BagItemPtr& entry : Bag().Bags) state.Add(entry->Piece ? entry->Piece->ToJson() : entry->ToJson());
    return state.ToString();
  }
};

TEST_F(SaveTest, ARoundOfPlayReadsBackTheSame) {
  PlayARound();
  ASSERT_EQ(std::tuple(Heroes().HeroInfos[0]->Level, Heroes().HeroInfos[0]->Grade), std::tuple(6, GradeType::Blue));
  const std::string before = Everything();
  Restart();
  EXPECT_EQ(Everything(), before);
}

// Each record is broken in its own way: cut short, an altered hero ID, missing fields, a negative
// amount, an unclosed list. Loading must report each key and leave its text as it was.
TEST_F(SaveTest, DamagedRecordsAreSkippedAndKept) {
  PlayARound();
  const std::pair<std::string, std::string> damage[] = {
      {"Heros_0", SavedText("Heros_0").substr(0, 40)},
      {"Heros_4", ReplaceAll(SavedText("Heros_4"), "3001", "3999")},
      {"Equip_2", R"({"ID":2})"},
      {"BG_ITEM_KEY101", R"({"Type":1,"ItemID":101,"ItemAmount":-4})"},
      {"BattleTeam", "[0,"}};
  for (const auto& [key, text] : damage) WriteSaved(key, text);
  Restart();

  const std::vector<std::string> errors = TakeErrors();
  for (const auto& [key, text] : damage) {
    EXPECT_THAT(errors, Contains(HasSubstr(key)));
    EXPECT_EQ(SavedText(key), text);
  }
  // The saved team is unreadable and the heroes 0 and 4 are skipped, so hero 1 alone fills the
  // team.
  EXPECT_THAT(Heroes().BattleTeam.Members(), ElementsAre(Heroes().GetMyHeroInfo(1)));
  // Piece 1 was worn by hero 0; with that record skipped it turns up in the bag instead of being
  // lost.
  EXPECT_THAT(Bag().GetEquipsInBag(), UnorderedElementsAre(Equipment().GetEquipByID(1), Equipment().GetEquipByID(3)));
}

TEST_F(SaveTest, DamagedCountersLoseAndOverwriteNothing) {
  PlayARound();
  const std::string before = Everything();
  for (const std::string text : {"", "1", "-7", "2000000000", "garbage"}) {
    WriteSaved("HeroInfoID", text);
    WriteSaved("EquipID", text);
    Restart();
    TakeErrors();
    EXPECT_EQ(Everything(), before) << text;
    // The counters follow from the surviving records, whatever was saved: one past the highest
    // hero ID, 4, and the highest piece ID, 3.
    EXPECT_EQ(std::tuple(Heroes().HeroInfoID(), Equipment().EquipID()), std::tuple(5, 3)) << text;
  }
}

TEST_F(SaveTest, APlayerWhoseHeroesAreAllDamagedGetsNewOnes) {
  WriteSaved("Heros_0", "{");
  WriteSaved("Heros_1", "[]");
  Restart();
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  // The new heroes get 2 and 3, not 0 and 1, so they do not overwrite the damaged records.
  EXPECT_EQ(Heroes().BattleTeam.MemberIDs().ToString(), "[2,3]");
}

}  // namespace
}  // namespace GameClient

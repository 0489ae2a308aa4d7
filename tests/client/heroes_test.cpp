// The roster, levels, grades, skills and bonds, on small tables with round numbers.
#include "client/bonds/fetter_module.h"
#include "framework/json/json.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

using namespace testing;

// Growth is zero in most rows, so expected values can be worked out by hand. Heroes come either
// from the saved roster, through Hero, or as loose ones from Reference that are never added to it.
class HeroesTest : public ClientTest {
 protected:
  // The last digit of an ID is the element plus one.
  static constexpr int kFire = 1001, kIce = 1002, kGod = 1003, kShadow = 1004, kNature = 1005, kEnemy = 6001;

  void SetUp() override {
    EmptyTheMaze();
    // Paired attributes are a base and a growth that counts from level 1, so hero 1001 starts with
    // 100 + 1 x 10 = 110 health.
    ReplaceTable("Hero", R"({
      "Columes": ["ID", "Icon", "Name", "ProfessionType", "RaceType", "SexType", "AttributeType", "GradeType",
                  "AttackType", "MainEquipType", "SkillID", "PassiveSkillID", "attr_HP", "attr_Attack",
                  "attr_Physical_Armor", "attr_Magic_Armor", "attr_AttackRate", "attr_Damage_Reduction",
                  "attr_Crit_Rate", "attr_Crit_Damage", "attr_Hit", "attr_Dodge", "attr_AttackRange", "attr_MoveSpeed"],
      "Values": [
        [1001,1,"",0,0,0,0,0,0,3,"7","9","100|10","10|1","0|0","0|0","0|0","0|0","0|0","0|0","0|0","0|0",1,3],
        [1002,1,"",0,0,0,1,0,0,3,"7","1","1000|0","100|0","0|0","0|0","0|0","0|0","0|0","0|0","0|0","0|0",1,3],
        [1003,1,"",1,0,0,2,0,0,3,"7","9","1000|0","100|0","0|0","0|0","0|0","0|0","0|0","0|0","0|0","0|0",1,3],
        [1004,1,"",1,0,0,3,3,0,3,"7","9","1|0","1|0","0|0","0|0","0|0","0|0","0|0","0|0","0|0","0|0",1,3],
        [1005,1,"",1,0,0,4,0,0,3,"7","9","1|0","1|0","0|0","0|0","0|0","0|0","0|0","0|0","0|0","0|0",1,3],
        [6001,1,"",5,0,0,0,0,0,0,"7","9","1|0","1|0","0|0","0|0","0|0","0|0","0|0","0|0","0|0","0|0",1,3]]})");
    ReplaceTable("PassiveSkill", R"({"Columes": ["ID", "Name", "IconId", "AddValue", "HP", "Attack", "MoveSpeed"],
                                     "Values": [[1, "", 1, 2, 5, 0, 0]]})");
    ReplaceTable("Skill", R"({
      "Columes": ["ID", "Name", "Description", "AttackParam", "Param3", "UpLevelCost", "UpRankCost", "UnlockLevel"],
      "Values": [[7, "Jab", "#1%[#4]", "120|5", "", "1|100|20", "2|50|25", 2]]})");
    ReplaceTable("HeroUpLevel", R"({"Columes": ["Level", "GradeLimit", "CostCoin", "CostExp"],
                                    "Values": [[1, 0, 100, 10], [2, 0, 200, 20], [3, 1, 400, 40]]})");
    ReplaceTable("HeroUpGrade", R"({"Columes": ["Grade", "MaterialType", "MaterialGrade", "Num"],
                                    "Values": [[0, 1, 0, 2], [1, 0, 0, 1]]})");
    ClientTest::SetUp();
  }

  static HeroPtr Hero(int heroInfoID) { return Heroes().GetMyHeroInfo(heroInfoID); }
  // Built straight from the table row, so it has no place in the roster and no equipment.
  static HeroPtr Reference(int id, int level = 1) { return std::make_shared<HeroInfo>(level, Heroes().HeroDatas[id]); }

  static std::vector<int> Ids(const HeroList& heroes) {
    std::vector<int> ids;
    for (const HeroPtr& hero : heroes) ids.push_back(hero->HeroInfoID);
    return ids;
  }

  // Extra attributes and affixes are cleared, so the given health is all that the piece adds.
  static EquipPtr OwnHelmet(int hp) {
    const EquipPtr piece = Equipment().DropEquip(1, 0, 0);
    piece->Data = Equipment().DropEquipData(EquipType::Helmet, 1);
    piece->BaseAttr = {.HP = hp};
    piece->ExtraAttr = {};
    piece->EquipSpecials.clear();
    Equipment().SaveEquip(piece);
    return piece;
  }

  // Changes are noted only from this call on, so tests make it after the setup they do not want to
  // see.
  void RecordChanges() {
    GameModule::HeroInfoChanged.Register(&owner, [this](const HeroChange& change) {
      changes.emplace_back(change.Hero->HeroInfoID, change.AttrDiffer.HP);
    });
  }

  Tracked owner;
  std::vector<std::pair<int, int>> changes;  // hero and health
};

// The empty slots are saved as -1. An enemy's ID is refused with an exception, and the restart
// shows that no third hero was saved.
TEST_F(HeroesTest, ANewPlayerHasTwoHeroesInATeam) {
  EXPECT_EQ(SavedText("HeroInfoID"), "2");
  EXPECT_EQ(SavedText("BattleTeam"), "[0,1]");
  EXPECT_THAT(
      SavedText("Heros_0"),
      StartsWith(R"({"HeroInfoID":0,"HeroDataID":1001,"Level":1,"NowAttr":{"Array":[110,11,0.0,0.0,1,3.0,0.0,0.0]},)"
                 R"("ExtraAttr":{"Array":[0,0,0,0]},"Equips":[-1,-1,-1,-1,-1,-1],"Grade":0,"GetTime":)"));
  EXPECT_THROW(Heroes().AddHero(kEnemy, true), std::invalid_argument);
  Restart();
  EXPECT_THAT(Ids(Heroes().HeroInfos), ElementsAre(0, 1));
}

TEST_F(HeroesTest, AttributesComeFromLevelPassiveEquipmentAndGrade) {
  const HeroPtr hero = Hero(0);
  // The preview shows the next grade, 110 x 1.2 = 132, and leaves the hero itself as it was.
  EXPECT_EQ(hero->NextGradePreview()->NowAttr.HP, 132);
  hero->Grade = GradeType::Purple;
  hero->Equip(OwnHelmet(15));
  EXPECT_EQ(hero->NowAttr.HP, 451);  // 125 x 3.6 is a shade over 450 in single precision

  // At level 19 the passive skill is still at 0 and gives its starting 5% of 1000 health. At level
  // 120 it has risen by 5 steps of 2, so 15% makes 1150.
  EXPECT_EQ(Reference(kIce, 19)->PassiveAttr.HP, 50);
  EXPECT_EQ(Reference(kIce, 120)->NowAttr, (Attr{1150, 100, 0, 0, 0, 1, 3, 0}));
  EXPECT_EQ(Reference(kGod)->BattlePoint(), 1750);
  EXPECT_EQ(hero->WhoisyourDadddy(*Reference(kIce)), -0.25F);
  EXPECT_EQ(hero->WhoisyourDadddy(*Reference(kFire)), 0.25F);
  EXPECT_EQ(hero->WhoisyourDadddy(*Reference(kGod)), 0);

  const std::pair<int, int> passiveLevels[] = {{19, 0}, {20, 1}, {49, 1}, {70, 3}, {199, 7}, {200, 8}};
  for (const auto& [level, passive] : passiveLevels) EXPECT_EQ(SkillModule::GetPassiveSkillLevel(level), passive);
}

// The first two levels cost 100 + 200 coins and 10 + 20 experience, exactly what the player has.
// The third attempt lacks grade, coins and experience at once, and each gets its own tip instead
// of only the first.
TEST_F(HeroesTest, LevellingNamesEverythingThatIsLacking) {
  RecordChanges();
  Player().SetCoin(300);
  Player().SetExp(30);
  for (int i = 0; i < 3; ++i) Hero(0)->HeroUpLv();
  EXPECT_EQ(Hero(0)->Level, 3);
  EXPECT_THAT(changes, ElementsAre(Pair(0, 10), Pair(0, 10)));
  EXPECT_THAT(TakeTips(), ElementsAre(HasSubstr("grade"), HasSubstr("coins"), HasSubstr("experience")));

  // At the top level the refusal is silent.
  EXPECT_FALSE(Reference(kFire, HeroInfo::MAX_LEVEL)->IsCanUpLv());
  EXPECT_THAT(TakeTips(), IsEmpty());
}

// The material has cost 300 coins and 30 experience, which come back in full along with its
// helmet.
TEST_F(HeroesTest, GradingConsumesHeroesAndReturnsWhatTheyHad) {
  EXPECT_FALSE(Hero(0)->IsCanUpGrade());
  const HeroPtr keeper = Heroes().AddHero(kFire, false);
  const HeroPtr material = Hero(0);
  EXPECT_TRUE(keeper->IsMaterail(*material));
  EXPECT_FALSE(keeper->IsMaterail(*Hero(1)));
  Player().SetExp(30);
  material->HeroUpLv();
  material->HeroUpLv();
  const EquipPtr helmet = OwnHelmet(5);
  material->Equip(helmet);
  HeroList removed;
  GameModule::HeroRemoved.Register(&owner, [&](const HeroPtr& hero) { removed.push_back(hero); });

  // The list names the material twice and the keeper itself. The keeper must survive, and the
  // material must be removed and refunded only once.
  keeper->HeroUpGrade({material, keeper, material});

  EXPECT_EQ(keeper->Grade, GradeType::Blue);
  EXPECT_THAT(removed, ElementsAre(material));
  EXPECT_EQ(std::tuple(Player().Coin(), Player().Exp()), std::tuple(10000, 30));
  EXPECT_TRUE(helmet->IsInBag());
  EXPECT_EQ(SavedText("BattleTeam"), "[1]");
  // Recalculating a hero that has been removed must not save it again, or it would be back after
  // the restart.
  material->CalcAttrDifferAndTrigger();
  Restart();
  EXPECT_THAT(Ids(Heroes().HeroInfos), ElementsAre(1, 2));
}

// Both members of the team are used up. A team may not end up empty, so the upgraded hero takes
// the field.
TEST_F(HeroesTest, ConsumingTheWholeTeamFieldsTheHeroWhoRemains) {
  const HeroPtr keeper = Heroes().AddHero(kFire, false);
  keeper->HeroUpGrade(Heroes().BattleTeam.Members());
  EXPECT_THAT(Heroes().BattleTeam.Members(), ElementsAre(keeper));
  EXPECT_EQ(SavedText("BattleTeam"), "[2]");
}

// Each change is a difference: replacing 5 by 20 reports 15, and putting on the same piece again
// reports 0. Taking a piece from another hero reports the loser first and then the winner.
TEST_F(HeroesTest, PiecesMoveBetweenHeroesAndTheBag) {
  const EquipPtr small = OwnHelmet(5);
  const EquipPtr large = OwnHelmet(20);
  RecordChanges();
  Hero(0)->Equip(small);
  Hero(0)->Equip(large);
  Hero(0)->Equip(large);
  EXPECT_THAT(Bag().GetEquipsInBag(), ElementsAre(small));
  Hero(1)->ExchangeEquip(large);
  EXPECT_THAT(changes, ElementsAre(Pair(0, 5), Pair(0, 15), Pair(0, 0), Pair(0, -20), Pair(1, 20)));

  Hero(0)->Equip(small);
  // Both heroes wear a helmet now, so the exchange swaps them and nothing goes to the bag.
  Hero(0)->ExchangeEquip(large);
  // The small helmet is on the other hero by now, so this request must not take it off there.
  Hero(0)->UnEquip(small);
  Restart();
  EXPECT_EQ(Hero(0)->GetTypeEquip(EquipType::Helmet)->ID, large->ID);
  EXPECT_EQ(Equipment().GetEquipByID(small->ID)->Hero(), Hero(1));
  EXPECT_THAT(Bag().Bags, IsEmpty());
}

// The unknown 99 and the second 3 are skipped without using up a place, and the list is then cut
// after six, which leaves out hero 6. An index past the end gives null.
TEST_F(HeroesTest, TeamsHoldSixOwnedHeroesOnceEach) {
  for (int i = 0; i < 6; ++i) Heroes().AddHero(kGod, false);
  const BattleTeam team(JArray{3, 99, 3, 0, 1, 2, 4, 5, 6});
  EXPECT_THAT(Ids(team.Members()), ElementsAre(3, 0, 1, 2, 4, 5));
  EXPECT_EQ(team[6], nullptr);
}

// Team members come first in the roster, even before the hero at level 50. The book instead puts
// the highest GradeType first, here 1004, and the others follow by ID.
TEST_F(HeroesTest, TheRosterAndTheBookHaveTheirOrders) {
  Heroes().AddHero(kNature, false);
  Heroes().AddHero(kGod, false);
  Heroes().AddHero(kShadow, false);
  Heroes().AddHero(kNature, false)->Level = 50;
  EXPECT_THAT(Ids(Heroes().HeroInfosSorted()), ElementsAre(1, 0, 5, 4, 3, 2));
  EXPECT_EQ(Heroes().GetSixMaxLevelHeroes().front(), Hero(5));
  EXPECT_EQ(Heroes().GetUnRepeatHerosCount(), 4);

  std::vector<int> book;
  for (const HeroPtr& entry : Heroes().BookSortHeros()) book.push_back(entry->HeroDataID());
  EXPECT_THAT(book, ElementsAre(kShadow, kFire, kIce, kGod, kNature));
  Heroes().RemoveHero(Hero(3));
  // An entry in the book outlasts the hero that opened it.
  EXPECT_TRUE(Heroes().BookHeroInfos.at(kGod)->IsInBook);
}

// Heroes with the same skill ID share one object, so raising it for one raises it for all of them,
// while the unlock level is still checked against each hero.
TEST_F(HeroesTest, SkillsAreSharedAndRiseToTheCapOfTheirRank) {
  const SkillPtr skill = Hero(1)->SkillInfos().at(0);
  EXPECT_EQ(skill, Hero(0)->SkillInfos().at(0));
  EXPECT_FALSE(skill->IsUnlock(*Hero(0)));
  Skills().UpSkillLevel(7, 2);
  EXPECT_EQ(skill->AttackParam(), 135);
  EXPECT_EQ(skill->InfoDetail(), "Jab Lv.3\n130%[]\nJab Lv.4\n135%[]\n");

  // The first rank stops at level 10 however many levels are asked for. The next level then costs
  // 100 + 9 x 20 = 280.
  Skills().UpSkillLevel(7, 99);
  EXPECT_EQ(std::tuple(skill->Level, skill->UpLevelCost(), skill->UpRankCost()), std::tuple(10, 280, 50));
  EXPECT_FALSE(Skills().IsCanUpSkillLevel(7));
  // Each rank opens ten more levels. The top is reached at level 50 after four ranks, where the
  // rank cost stands at 50 + 4 x 25 = 150 and the text at 120 + 49 x 5 = 365%.
  for (int ranks = 0; Skills().IsCanUpSkillRank(7); ++ranks) {
    // Without this limit a rank that kept rising would hang the test.
    ASSERT_LT(ranks, 20) << "the rank never tops out";
    Skills().UpSkillRank(7);
    Skills().UpSkillLevel(7, 99);
  }
  Restart();
  EXPECT_TRUE(Skills().IsSkillTopLevel(7));
  EXPECT_EQ(Hero(0)->SkillInfos().at(0)->UpRankCost(), 150);
  EXPECT_EQ(Hero(0)->SkillInfos().at(0)->InfoDetail(), "Jab Lv.50\n365%[]\n");
}

// Heroes of kGod have no bond of their own but join the largest ordinary group: two of kFire and
// two of kGod count as 4. Those of kShadow are counted apart as Devil, and kGod does not add to
// them. Two groups of three give two bonds.
TEST_F(HeroesTest, BondsFollowTheElements) {
  using enum FetterType;
  using Bonds = std::vector<std::pair<FetterType, int>>;
  const std::pair<std::vector<int>, Bonds> cases[] = {
      {{kFire, kFire, kFire, kIce, kIce, kNature}, {{Normal, 3}}},
      {{kFire, kFire, kIce, kIce, kGod, kNature}, {{Normal, 3}}},
      {{kIce, kFire, kFire, kGod, kGod, kShadow}, {{Normal, 4}, {Devil, 1}}},
      {{kFire, kIce, kFire, kIce, kFire, kIce}, {{Normal, 3}, {Normal, 3}}},
      {{kGod, kGod, kGod}, {}},
      {{kShadow, kShadow, kShadow, kGod}, {{Devil, 3}}}};
  FetterModule& fetter = *Client::Ins()->Fetter;
  for (const auto& [ids, expected] : cases) {
    // The leading null stands for an empty place in the line-up and must be skipped.
    HeroList lineUp{nullptr};
    for (const int id : ids) lineUp.push_back(Reference(id));
    fetter.FindFetters(lineUp, true);
    // An empty line-up for the other side must leave the bonds just found for this one untouched.
    fetter.FindFetters({}, false);
    Bonds bonds;
    for (const auto& bond : fetter.MyFetters) bonds.emplace_back(bond->Type, bond->Num);
    EXPECT_EQ(bonds, expected) << PrintToString(ids);
  }
}

}  // namespace
}  // namespace GameClient

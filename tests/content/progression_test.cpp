// The shipped tables of heroes, maps, equipment, items and bonds keep the promises that the code relies on.
#include "client/bonds/fetter_module.h"
#include "client/defines.h"
#include "engine/assets/template.h"
#include "engine/render/sprite.h"
#include "framework/localisation/localized_util.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

using namespace testing;

class ProgressionContent : public ClientTest {
 protected:
  static void ExpectSprite(const std::string& path) { EXPECT_TRUE(Resources::Load<Sprite>(path)) << path; }
};

TEST_F(ProgressionContent, LoadsWithNamesInEveryLanguage) {
  for (const char* name : Defines::Languages) {
    language = ParseLanguage(name).value();
    Restart();
    for (const auto& hero : Heroes().HeroDatas) EXPECT_NE(hero->Name, "") << hero->ID;
    for (const char* key : Defines::EquipTypeNames) LocalizedUtil::T(key);  // a missing text is a logged error
    for (const char* key : Defines::HeroTypeNames) LocalizedUtil::T(key);
    // All eight values of Attr and all four of ExtraAttr are 7, so twelve sevens mean that each
    // was printed once. One value left out of either text gives 11.
    EXPECT_THAT((Attr{7, 7, 7, 7, 7, 7, 7, 7}.ToString() + ExtraAttr{7, 7, 7, 7}.ToString()), Contains('7').Times(12));
  }
}

TEST_F(ProgressionContent, EveryHeroIsComplete) {
  std::set<std::pair<ProfessionType, AttributeType>> kinds;
  for (const auto& hero : Heroes().HeroDatas) {
    SCOPED_TRACE(hero->ID);
    ExpectSprite("HeroIcon/" + hero->Icon);
    ASSERT_THAT(hero->Skills, Not(IsEmpty()));
    for (const int skill : hero->Skills) EXPECT_TRUE(Heroes().SkillDatas.Contains(skill));
    ExpectSprite(fmt::format("PassiveSkill/{}", Skills().PassiveSkillDatas[hero->PassiveSkills.at(0)]->Icon));
    EXPECT_GT(hero->BaseAttr.MoveSpeed, 0);
    // The figure that fights: the battle looks it up by the same path, and cannot start without it.
    const auto figure =
        Resources::Load<Template>(fmt::format("{}{}", hero->IsEnemy() ? "Enemy/Enemy" : "Heros/Hero", hero->ID));
    EXPECT_TRUE(figure) << "no battle template";
    // The checks below are for heroes that are not enemies: an enemy may have a grade above Orange
    // or no weapon to match, and its pair is not counted.
    if (hero->IsEnemy()) continue;

    kinds.emplace(hero->ProfessionType, hero->AttributeType);
    EXPECT_LE(hero->GradeType, GradeType::Orange);
    EXPECT_TRUE(std::ranges::any_of(Equipment().EquipDatas, [&](const RowPtr<EquipData>& item) {
      return item->Type == EquipType::Weapon && item->MainEquipType == hero->MainEquipType && item->MinLevel <= 1;
    }));
  }
  // The set drops repeats, so this counts distinct pairs of profession and attribute. Two heroes
  // of one pair count once, and a pair that loses its only hero brings the number down to 24.
  EXPECT_THAT(kinds, SizeIs(25));
}

TEST_F(ProgressionContent, APassiveSkillRaisesSomethingAndLeavesNoColumnOut) {
  for (const auto& passive : Skills().PassiveSkillDatas) {
    const AttrPercent& a = passive->Attr;
    const ExtraAttrPercent& e = passive->ExtraAttr;
    const std::array percents{a.HP,        a.Attack,          a.P_Armor,  a.M_Armor,        a.AttackRate, a.AttackRange,
                              a.MoveSpeed, a.DamageReduction, e.Critical, e.CriticalDamage, e.Hit,        e.Dodge};
    // One of the twelve must be above 0 and none may be exactly 1: a single 0.1 among zeros
    // passes, all zeros fail, and a 1 anywhere fails.
    EXPECT_THAT(percents, AllOf(Contains(Gt(0)), Not(Contains(1)))) << passive->ID;
  }
}

TEST_F(ProgressionContent, SkillsArePaidInRealCurrenciesAndDescribeOnlyValuesTheyHave) {
  for (const auto& [id, skill] : Skills().DicSkillInfos) {
    SCOPED_TRACE(id);
    for (const CurrencyType currency : {skill->UpLevelCurrency(), skill->UpRankCurrency()}) {
      EXPECT_THAT(currency, AnyOf(CurrencyType::Coin, CurrencyType::Diamond, CurrencyType::Exp));
    }
    const SkillData& data = *skill->SkillData;
    const std::pair<std::string, bool> values[] = {{"#1", data.AttackParam.empty()},
                                                   {"#2", data.Param1.empty()},
                                                   {"#3", data.Param2.empty()},
                                                   {"#4", data.Param3.empty()}};
    // The rule runs one way: an empty column forbids its placeholder in the description, while a
    // filled column may go unmentioned.
    for (const auto& [placeholder, isEmpty] : values) {
      if (isEmpty) {
        EXPECT_THAT(data.Description, Not(HasSubstr(placeholder)));
      }
    }
  }
}

TEST_F(ProgressionContent, EveryGradeCanBeLeftAndLevelsStopAtItsShownCap) {
  for (int index = 0; index <= static_cast<int>(HeroInfo::MAX_Grade); ++index) {
    const auto grade = static_cast<GradeType>(index);
    // Climbs from level 1 while the row of the current level admits this grade, and so ends on the
    // first level whose row asks for a higher one; GetMaxLvByGrade must name that same level.
    // MAX_LEVEL is tested first, so the climb ends there without reading its row.
    int level = 1;
    while (level < HeroInfo::MAX_LEVEL && Heroes().HeroUpLevelDatas[level]->GradeLimit <= grade) ++level;
    EXPECT_EQ(level, HeroInfo::GetMaxLvByGrade(grade));
    if (grade == HeroInfo::MAX_Grade) continue;
    EXPECT_LE(Heroes().HeroUpGradeDatas[grade]->MaterialGrade, grade);
    EXPECT_THAT(Heroes().HeroUpGradeDatas[grade]->Num, AllOf(Ge(1), Le(3)));
  }
}

// At each limit and one short of it, on the shipped table, which has a row for the top level too.
TEST_F(ProgressionContent, AHeroRisesToTheTopLevelAndToEachGradesCapButNoFurther) {
  struct Case {
    int Level;
    GradeType Grade;
    bool CanRise;
  };
  // Level 50 stands here twice: Green holds the hero there and Blue lets it go on to 51, so it is
  // the grade that stops it and not the level.
  const Case cases[] = {
      {HeroInfo::MAX_LEVEL - 1, HeroInfo::MAX_Grade, true},
      {HeroInfo::MAX_LEVEL, HeroInfo::MAX_Grade, false},
      {49, GradeType::Green, true},
      {50, GradeType::Green, false},
      {50, GradeType::Blue, true},
      {240, GradeType::Red_Up, false},
  };
  // Both purses are filled so that a price is not what holds a hero back. The amount still fits a
  // signed 32-bit int, which ends at 2,147,483,647.
  Player().SetCoin(2'000'000'000);
  Player().SetExp(2'000'000'000);
  for (const auto& [level, grade, canRise] : cases) {
    SCOPED_TRACE(fmt::format("level {} grade {}", level, static_cast<int>(grade)));
    const HeroPtr hero = Heroes().HeroInfos.front();
    hero->Level = level;
    hero->Grade = grade;
    hero->HeroUpLv();
    EXPECT_EQ(hero->Level, canRise ? level + 1 : level);
    EXPECT_LE(hero->Level, HeroInfo::GetMaxLvByGrade(grade));
  }
  TakeTips();
}

TEST_F(ProgressionContent, MapsFollowOneAnotherFiveToAChapter) {
  int step = 0;
  for (const auto& map : Heroes().MapDatas) {
    SCOPED_TRACE(map->MapID);
    // With step counted from 0, the eighth map has step 7 and must be 1008, chapter 7 / 5 + 1 = 2,
    // place 7 % 5 + 1 = 3. A missing or repeated row shifts the maps after it, so one bad row
    // fails many times.
    EXPECT_EQ(std::tuple(map->MapID, map->Chapters, map->MapIndex),
              std::tuple(1001 + step, step / 5 + 1, step % 5 + 1));
    EXPECT_THAT(map->EnemiesID, Not(IsEmpty()));
    for (const int enemy : map->EnemiesID) EXPECT_TRUE(Heroes().HeroDatas[enemy]->IsEnemy());
    EXPECT_TRUE(Equipment().EquipAttrs.Contains(map->MapLevel));
    // Equal amounts pass, and only a fall from the map before fails. LastMap() is followed for the
    // first map too, so it has to give a row there as well.
    EXPECT_GE(map->HookCoin, map->LastMap()->HookCoin);
    EXPECT_GE(map->HookExp, map->LastMap()->HookExp);
    ++step;
  }
  EXPECT_GE(step, 100);
}

TEST_F(ProgressionContent, EquipmentDropsAtEveryLevelInEverySlotAndGrade) {
  for (const auto& item : Equipment().EquipDatas) ExpectSprite(fmt::format("Equip/{}", item->Icon));
  for (int slot = 0; slot < kEquipSlotCount; ++slot) {
    Equipment().DropEquipData(static_cast<EquipType>(slot), 1);
    EXPECT_THAT(Equipment().DropEquipRate(static_cast<EquipType>(slot), 1).GetValues(), Contains(Gt(0)));
  }
  for (int grade = EquipModule::kLowestGrade; grade <= EquipModule::kHighestGrade; ++grade) {
    EXPECT_EQ(Equipment().EquipGrades.All().at(grade)->GradeLevel, grade);
    // With the same grade as lower and upper bound, the grade of the drop is known in advance.
    EXPECT_EQ(Equipment().DropEquip(1, grade, grade)->GradeLevel, grade);
  }
  for (int level = 1; level <= HeroInfo::MAX_LEVEL; ++level) EXPECT_GT(Equipment().DropEquip(level)->Score(), 0);
}

TEST_F(ProgressionContent, EveryItemCanBeUsed) {
  std::set<ItemType> kinds;
  for (const auto& item : Bag().ItemDatas) {
    ExpectSprite("Items/" + item->IconName);
    kinds.insert(item->ItemType);
    // Currencies stop here, after their icon is checked and their kind counted, so they are among
    // the nine kinds asked for below.
    if (item->IsCurrency()) continue;
    Bag().AddItemToBag(item, BagModule::SoulStoneHeroAmount);
    Bag().FindItemByID(item->ID)->Use(1, [&](bool success, const ItemReward&) { EXPECT_TRUE(success) << item->ID; });
  }
  EXPECT_THAT(kinds, SizeIs(9));
}

TEST_F(ProgressionContent, EveryLineUpFindsItsBonds) {
  for (int heroes = 1; heroes <= BattleTeam::MaxCount; ++heroes) {
    EXPECT_TRUE(Client::Ins()->Fetter->GetFetterData(FetterType::Devil, heroes));
    // For one or two heroes the left side is already true and the Normal bond is not looked up;
    // from three on it must exist.
    EXPECT_TRUE(heroes < 3 || Client::Ins()->Fetter->GetFetterData(FetterType::Normal, heroes));
  }
}

}  // namespace
}  // namespace GameClient

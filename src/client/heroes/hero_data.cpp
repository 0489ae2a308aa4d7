/*
 * Turns rows of the hero tables into hero definitions and price records. The HeroData constructor
 * copies the plain columns in its initialiser list, then splits each growth cell into a starting
 * value and a gain, which HeroInfo::CalcAttr later combines with the hero's level. A growth cell
 * of the wrong shape throws out of the constructor, so no half-read definition is left behind.
 */
#include "client/heroes/hero_data.h"

#include "framework/json/json.h"

namespace GameClient {
namespace {

// An attribute's cell is "base|gain with each level".
template <class Number>
void ReadGrowth(const std::vector<Number>& values, std::string_view column, Number& base, Number& gain) {
  // "100|10" passes; "100" or "100|10|1" throws, and the message names the column.
  if (values.size() != 2) throw std::invalid_argument(fmt::format("{} needs a base and a gain", column));
  base = values[0];
  gain = values[1];
}

// The type of the two fields picks this overload or the float one, so changing a field's type in
// Attr also changes how its cell is parsed.
void ReadGrowth(const TableReader& row, std::string_view column, int& base, int& gain) {
  ReadGrowth(SplitInts(row[column].AsString()), column, base, gain);
}

void ReadGrowth(const TableReader& row, std::string_view column, float& base, float& gain) {
  ReadGrowth(SplitFloats(row[column].AsString()), column, base, gain);
}

constexpr size_t kSkillEffectCount = 2;

}  // namespace

// The enums are qualified with GameClient because, inside this class, the bare names mean the
// members.
HeroData::HeroData(const TableReader& row)
    : ID(row["ID"].AsInt()),
      Icon(std::to_string(row["Icon"].AsInt())),
      Name(row["Name"].AsString()),
      ProfessionType(row["ProfessionType"].AsEnum<GameClient::ProfessionType>()),
      RaceType(row["RaceType"].AsEnum<GameClient::RaceType>()),
      SexType(row["SexType"].AsEnum<GameClient::SexType>()),
      AttributeType(row["AttributeType"].AsEnum<GameClient::AttributeType>()),
      GradeType(row["GradeType"].AsEnum<GameClient::GradeType>()),
      AttackType(row["AttackType"].AsEnum<GameClient::AttackType>()),
      MainEquipType(row["MainEquipType"].AsEnum<GameClient::MainEquipType>()),
      Skills(SplitInts(row["SkillID"].OptString())),
      PassiveSkills(SplitInts(row["PassiveSkillID"].OptString())),
      SkillAnimation(row["animation"].OptString()),
      SkillEffects(SplitTexts(row["SkillEffect"].OptString())) {
  ReadGrowth(row, "attr_HP", BaseAttr.HP, LvUpBaseAttr.HP);
  ReadGrowth(row, "attr_Attack", BaseAttr.Attack, LvUpBaseAttr.Attack);
  ReadGrowth(row, "attr_Physical_Armor", BaseAttr.P_Armor, LvUpBaseAttr.P_Armor);
  ReadGrowth(row, "attr_Magic_Armor", BaseAttr.M_Armor, LvUpBaseAttr.M_Armor);
  ReadGrowth(row, "attr_AttackRate", BaseAttr.AttackRate, LvUpBaseAttr.AttackRate);
  ReadGrowth(row, "attr_Damage_Reduction", BaseAttr.DamageReduction, LvUpBaseAttr.DamageReduction);
  ReadGrowth(row, "attr_Crit_Rate", ExtraAttr.Critical, LvUpExtraAttr.Critical);
  ReadGrowth(row, "attr_Crit_Damage", ExtraAttr.CriticalDamage, LvUpExtraAttr.CriticalDamage);
  ReadGrowth(row, "attr_Hit", ExtraAttr.Hit, LvUpExtraAttr.Hit);
  ReadGrowth(row, "attr_Dodge", ExtraAttr.Dodge, LvUpExtraAttr.Dodge);
  // Range and speed are single numbers that don't grow with the level; ReadGrowth would reject
  // such cells.
  BaseAttr.AttackRange = row["attr_AttackRange"].AsInt();
  BaseAttr.MoveSpeed = static_cast<float>(row["attr_MoveSpeed"].AsInt());
  // Pads a short list with empty texts, so that readers can index both entries unchecked. The test
  // keeps resize from cutting a longer list.
  if (SkillEffects.size() < kSkillEffectCount) SkillEffects.resize(kSkillEffectCount);
}

bool HeroData::IsEnemy() const {
  return ProfessionType == GameClient::ProfessionType::Enemy || ProfessionType == GameClient::ProfessionType::Boss;
}

HeroUpLevelData::HeroUpLevelData(const TableReader& row)
    : Level(row["Level"].AsInt()),
      GradeLimit(row["GradeLimit"].AsEnum<GradeType>()),
      CostCoin(row["CostCoin"].AsInt()),
      CostExp(row["CostExp"].AsInt()) {}

// MaterialType and MaterialGrade decide which heroes HeroInfo::IsMaterail accepts; Num is how many
// IsCanUpGrade asks for.
HeroUpGradeData::HeroUpGradeData(const TableReader& row)
    : Grade(row["Grade"].AsEnum<GradeType>()),
      MaterialType(row["MaterialType"].AsEnum<UpGradeMaterialType>()),
      MaterialGrade(row["MaterialGrade"].AsEnum<GradeType>()),
      Num(row["Num"].AsInt()) {}

}  // namespace GameClient

/*
 * Builds the records of active and passive skills from table rows. The list cells are checked for
 * length here, while loading, because SkillInfo later indexes them without looking at their size.
 */
#include "client/skills/skill_data.h"

#include "framework/json/json.h"

namespace GameClient {
namespace {

std::vector<float> ReadCurve(const TableReader& row, std::string_view column) {
  std::vector<float> values = SplitFloats(row[column].OptString());
  // An empty curve is allowed and counts as 0 in SkillInfo. Any other must have exactly two
  // entries, since both are read as soon as the list isn't empty.
  if (!values.empty() && values.size() != 2) {
    throw std::invalid_argument(fmt::format("{} needs a value and a step", column));
  }
  return values;
}

std::vector<int> ReadCost(const TableReader& row, std::string_view column) {
  std::vector<int> values = SplitInts(row[column].OptString());
  // Unlike a curve, a cost may not be left out: an empty cell gives no values and throws.
  // "1|100|50" means Coin, a first price of 100 and 50 more with each step.
  if (values.size() != 3) throw std::invalid_argument(fmt::format("{} needs a currency, a price and a step", column));
  return values;
}

}  // namespace

SkillData::SkillData(const TableReader& row)
    : ID(row["ID"].AsInt()),
      Name(row["Name"].AsString()),
      Description(row["Description"].AsString()),
      Prefab(row["Prefab"].OptString()),
      AttackParam(ReadCurve(row, "AttackParam")),
      Param1(ReadCurve(row, "Param1")),
      Param2(ReadCurve(row, "Param2")),
      Param3(ReadCurve(row, "Param3")),
      CDTime(ReadCurve(row, "CDTime")),
      AttackRange(row["AttackRange"].OptFloat()),
      UpLevelCost(ReadCost(row, "UpLevelCost")),
      UpRankCost(ReadCost(row, "UpRankCost")),
      UnlockLevel(row["UnlockLevel"].AsInt()) {}

PassiveSkillData::PassiveSkillData(const TableReader& row)
    : ID(row["ID"].AsInt()),
      Name(row["Name"].AsString()),
      Icon(row["IconId"].AsInt()),
      Attr(AttrPercent::FromRow(row)),
      ExtraAttr(ExtraAttrPercent::FromRow(row)),
      AddValue(row["AddValue"].AsFloat()) {}

}  // namespace GameClient

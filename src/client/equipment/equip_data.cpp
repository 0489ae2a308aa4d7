/*
 * Turns table cells, and for affixes saved records too, into the typed rows from which pieces are
 * made. Lists in cells are checked while the row is built, and a wrong one throws
 * std::invalid_argument, so the drawing code needn't check again. Two methods do more than
 * convert: GetRate thins out a slot's attributes at random, and SetEquipLevel grows a copied affix
 * to the level of its piece.
 */
#include "client/equipment/equip_data.h"

#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/util/saturate.h"
#include "engine/core/random.h"
#include "framework/json/json.h"

namespace GameClient {

EquipData::EquipData(const TableReader& row)
    : ID(row["ID"].AsInt()),
      Name(row["Name"].AsString()),
      Icon(row["Icon"].AsInt()),
      Type(row["Type"].AsEnum<EquipType>()),
      MainEquipType(row["HandType"].AsEnum<GameClient::MainEquipType>()),
      MinLevel(row["MinLevel"].AsInt()) {}

EquipAttr::EquipAttr(const TableReader& row)
    : Level(row["Level"].AsInt()), BaseAttr(Attr::FromRow(row)), ExtraAttr(ExtraAttr::FromRow(row)) {}

// Both armor rates come from the one column ArmorRate. They are still two attributes to GetRate,
// which may keep one and drop the other.
EquipRate::EquipRate(const TableReader& row)
    : EquipRate(row["Type"].AsEnum<EquipType>(),
                {row["AttackRate"].AsFloat(), row["ArmorRate"].AsFloat(), row["ArmorRate"].AsFloat(),
                 row["HPRate"].AsFloat(), row["AttackRateRate"].AsFloat(), row["CriticalRate"].AsFloat(),
                 row["CriticalDamageRate"].AsFloat(), row["HitRate"].AsFloat(), row["DodgeRate"].AsFloat()}) {}

// The indices must follow the same order as GetValues, since GetRate takes the values out, picks
// by index and builds a new rate from them here.
EquipRate::EquipRate(EquipType type, const Values& values)
    : Type(type),
      AttackRate(values[0]),
      PArmorRate(values[1]),
      MArmorRate(values[2]),
      HPRate(values[3]),
      AttackRateRate(values[4]),
      CriticalRate(values[5]),
      CriticalDamageRate(values[6]),
      HitRate(values[7]),
      DodgeRate(values[8]) {}

EquipRate::Values EquipRate::GetValues() const {
  return {AttackRate,   PArmorRate,         MArmorRate, HPRate,   AttackRateRate,
          CriticalRate, CriticalDamageRate, HitRate,    DodgeRate};
}

// Attributes with a rate of 0 aren't candidates and don't use up the count. With four positive
// rates and a count of 2, two are struck out at random; with a count of 9 all four stay. A
// negative count is taken as 0 and leaves none.
EquipRate EquipRate::GetRate(int count) const {
  const Values all = GetValues();
  std::vector<size_t> candidates;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] > 0) candidates.push_back(i);
  }
  while (std::ssize(candidates) > std::max(count, 0)) {
    candidates.erase(candidates.begin() + Random().Range(0, static_cast<int>(candidates.size())));
  }

  // Starts as all zeros, so a dropped attribute has the rate 0, and the piece's value for it is
  // rolled to 0.
  Values kept{};
  for (const size_t i : candidates) kept[i] = all[i];
  return {Type, kept};
}

EquipGrade::EquipGrade(const TableReader& row)
    : GradeLevel(row["GradeLevel"].AsInt()),
      Probability(row["Probability"].AsInt()),
      AttrRate(row["AttrRate"].AsFloat()),
      AttrCount(SplitInts(row["AttrCount"].OptString())),
      ExtraAttrCount(SplitInts(row["ExtraAttrCount"].OptString())),
      ShopProbability(row["ShopProbability"].AsInt()) {
  // MakeEquip picks one number from each of these lists for every piece, which needs at least one
  // entry.
  if (AttrCount.empty() || ExtraAttrCount.empty()) throw std::invalid_argument("a list of counts is empty");
}

EquipSpecial::EquipSpecial(const TableReader& row)
    : ID(row["ID"].AsInt()),
      Name(row["Name"].AsString()),
      AddValue(row["AddValue"].AsInt()),
      BaseAttr(Attr::FromRow(row)),
      ExtraAttr(ExtraAttr::FromRow(row)) {
  const std::vector<float> range = SplitFloats(row["Random"].AsString());
  if (range.size() != 2) throw std::invalid_argument("Random needs a minimum and a maximum");
  MinRandom = range[0];
  MaxRandom = range[1];
}

// The record holds values that have already grown with the piece's level. The flag is therefore
// set from the start, or a later SetEquipLevel would add the growth a second time.
EquipSpecial::EquipSpecial(const JObject& record)
    : ID(record["ID"].AsInt()),
      AddValue(record["AddValue"].AsInt()),
      MinRandom(record["MinRandom"].AsFloat()),
      MaxRandom(record["MaxRandom"].AsFloat()),
      BaseAttr(Attr::FromJson(record["BaseAttr"].AsObject())),
      ExtraAttr(ExtraAttr::FromJson(record["ExtraAttr"].AsObject())),
      isSetEquip(true) {
  // Needs the client's affix table to be loaded. If the row is gone, the affix keeps its values
  // and has an empty name.
  if (const auto row = Client::Ins()->Equip->EquipSpecials.Find(ID)) Name = row->Name;
}

JObject EquipSpecial::ToJson() const {
  return {{"ID", ID},
          {"Name", Name},
          {"AddValue", AddValue},
          {"MinRandom", MinRandom},
          {"MaxRandom", MaxRandom},
          {"BaseAttr", BaseAttr.ToJson()},
          {"ExtraAttr", ExtraAttr.ToJson()}};
}

std::string EquipSpecial::ToString() const {
  return fmt::format("[{}]{}{}", Name, BaseAttr.ToString(), ExtraAttr.ToString());
}

// The row's values are those of level 1, and each further level adds AddValue: with an AddValue of
// 3, level 10 adds 27 and level 1 adds nothing. The flag is set on the first call, whatever the
// level, so a wrong first level can't be corrected by a second call.
void EquipSpecial::SetEquipLevel(int level) {
  if (std::exchange(isSetEquip, true)) return;
  const int growth = SaturatedProduct(AddValue, level - 1);
  BaseAttr = BaseAttr + growth;
  ExtraAttr = ExtraAttr + growth;
}

EquipParam::EquipParam(std::string_view text) {
  const std::vector<int> values = SplitInts(text);
  // "10|2|4" is level 10 with grades 2 to 4. Only the number of values is checked here, not their
  // range.
  if (values.size() != 3) throw std::invalid_argument(fmt::format("\"{}\" is not a level and two grades", text));
  Level = values[0];
  MinGrade = values[1];
  MaxGrade = values[2];
}

}  // namespace GameClient

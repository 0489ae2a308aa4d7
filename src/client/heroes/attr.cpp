/*
 * Does the arithmetic, saving and text of the attribute blocks. Whole-number fields go through the
 * helpers below, which saturate sums and differences and round products up, while sums and
 * products of float fields are plain. Attr and ExtraAttr follow the same pattern, and their
 * single-factor products are built on the factor-by-field ones. Several functions fill a struct by
 * position, so they depend on the order of the fields in the header.
 */
#include "client/heroes/attr.h"

#include "client/util/saturate.h"
#include "framework/json/json.h"
#include "framework/localisation/localized_util.h"
#include "framework/util/format.h"

namespace GameClient {
namespace {

// Single precision decides the rounding: 10 * 1.1f is exactly 11 as a float and stays 11, whereas
// in double precision it would land slightly above 11 and become 12. Negative products move
// towards zero, -2.5 to -2.
int Scaled(int value, float factor) { return CeilToInt(static_cast<float>(value) * factor); }

// A field at or below 0 gives 0, so adding 5 turns 100 into 105 but leaves 0 at 0.
int Raised(int field, int value) { return field > 0 ? SaturatedSum(field, value) : 0; }
float Raised(float field, int value) { return field > 0 ? field + static_cast<float>(value) : 0; }

// Widened to 64 bits before subtracting, so extreme values reach Saturate intact instead of
// overflowing an int.
int Difference(int a, int b) { return Saturate(int64_t{a} - b); }

template <class Number>
void AppendLine(std::string& text, AttrType type, Number value) {
  if (value <= 0) return;
  if (!text.empty()) text += '\n';
  // A float field is a sum of single-precision steps: six significant digits drop the noise of the seventh.
  text += AttrLine(type, ToText(value, "G6"));
}

}  // namespace

std::string AttrLine(AttrType type, const std::string& value) {
  // AttrType::HP gives the key "ATTR_1", so renumbering the enum would pick other texts.
  return LocalizedUtil::T(fmt::format("ATTR_{}", static_cast<int>(type)), value);
}

AttrPercent AttrPercent::FromRow(const TableReader& row) {
  // The default of 1 makes a missing column neutral as a factor, unlike the 0 of a
  // default-constructed AttrPercent, which clears the field.
  return {row["HP"].OptFloat(1),        row["Attack"].OptFloat(1),         row["P_Armor"].OptFloat(1),
          row["M_Armor"].OptFloat(1),   row["AttackRate"].OptFloat(1),     row["AttackRange"].OptFloat(1),
          row["MoveSpeed"].OptFloat(1), row["DamageReduction"].OptFloat(1)};
}

ExtraAttrPercent ExtraAttrPercent::FromRow(const TableReader& row) {
  return {row["Critical"].OptFloat(1), row["CriticalDamage"].OptFloat(1), row["Hit"].OptFloat(1),
          row["Dodge"].OptFloat(1)};
}

Attr Attr::FromRow(const TableReader& row) {
  return {.HP = row["HP"].OptInt(),
          .Attack = row["Attack"].OptInt(),
          .P_Armor = row["P_Armor"].OptFloat(),
          .M_Armor = row["M_Armor"].OptFloat(),
          .AttackRate = row["AttackRate"].OptFloat(),
          .AttackRange = row["AttackRange"].OptInt(),
          .MoveSpeed = static_cast<float>(row["MoveSpeed"].OptInt()),
          .DamageReduction = row["DamageReduction"].OptFloat()};
}

// The saved order is not that of the fields.
Attr Attr::FromJson(const JObject& json) {
  const JArray values = json["Array"].OptArray();
  // Slot 6 holds M_Armor, and slots 3 to 5 hold AttackRate, AttackRange and MoveSpeed. ToJson must
  // write the same slots, or saved values would load into the wrong fields.
  return {.HP = values[0].AsInt(),
          .Attack = values[1].AsInt(),
          .P_Armor = values[2].AsFloat(),
          .M_Armor = values[6].AsFloat(),
          .AttackRate = values[3].AsFloat(),
          .AttackRange = values[4].AsInt(),
          .MoveSpeed = static_cast<float>(values[5].AsInt()),
          .DamageReduction = values[7].AsFloat()};
}

JObject Attr::ToJson() const {
  return {{"Array", JArray{HP, Attack, P_Armor, AttackRate, AttackRange, MoveSpeed, M_Armor, DamageReduction}}};
}

std::string Attr::ToString() const {
  std::string text;
  AppendLine(text, AttrType::HP, HP);
  AppendLine(text, AttrType::Attack, Attack);
  AppendLine(text, AttrType::P_Armor, P_Armor);
  AppendLine(text, AttrType::M_Armor, M_Armor);
  AppendLine(text, AttrType::AttackRate, AttackRate);
  AppendLine(text, AttrType::AttackRange, AttackRange);
  AppendLine(text, AttrType::MoveSpeed, MoveSpeed);
  AppendLine(text, AttrType::DamageReduction, DamageReduction);
  return text;
}

Attr Attr::operator+(const Attr& other) const {
  return {.HP = SaturatedSum(HP, other.HP),
          .Attack = SaturatedSum(Attack, other.Attack),
          .P_Armor = P_Armor + other.P_Armor,
          .M_Armor = M_Armor + other.M_Armor,
          .AttackRate = AttackRate + other.AttackRate,
          .AttackRange = SaturatedSum(AttackRange, other.AttackRange),
          .MoveSpeed = MoveSpeed + other.MoveSpeed,
          .DamageReduction = DamageReduction + other.DamageReduction};
}

// Fields may go below 0 here, as 3 - 5 gives -2; ToString leaves such fields out.
Attr Attr::operator-(const Attr& other) const {
  return {.HP = Difference(HP, other.HP),
          .Attack = Difference(Attack, other.Attack),
          .P_Armor = P_Armor - other.P_Armor,
          .M_Armor = M_Armor - other.M_Armor,
          .AttackRate = AttackRate - other.AttackRate,
          .AttackRange = Difference(AttackRange, other.AttackRange),
          .MoveSpeed = MoveSpeed - other.MoveSpeed,
          .DamageReduction = DamageReduction - other.DamageReduction};
}

Attr Attr::operator+(int value) const {
  return {Raised(HP, value),        Raised(Attack, value),         Raised(P_Armor, value),
          Raised(M_Armor, value),   Raised(AttackRate, value),     Raised(AttackRange, value),
          Raised(MoveSpeed, value), Raised(DamageReduction, value)};
}

Attr Attr::operator*(float factor) const {
  // AttackRange and MoveSpeed need an explicit 1, because AttrPercent's fields default to 0 and
  // would clear them. With a factor of 1.5, an HP of 101 becomes 152 and an AttackRange of 300
  // stays 300.
  return *this * AttrPercent{.HP = factor,
                             .Attack = factor,
                             .P_Armor = factor,
                             .M_Armor = factor,
                             .AttackRate = factor,
                             .AttackRange = 1,
                             .MoveSpeed = 1,
                             .DamageReduction = factor};
}

// Each product rounds up anew, so factors applied in turn can differ from their combined factor:
// an HP of 3 times 1.5 twice gives 5, then 8, while 3 times 2.25 gives 7.
Attr Attr::operator*(const AttrPercent& factors) const {
  return {.HP = Scaled(HP, factors.HP),
          .Attack = Scaled(Attack, factors.Attack),
          .P_Armor = P_Armor * factors.P_Armor,
          .M_Armor = M_Armor * factors.M_Armor,
          .AttackRate = AttackRate * factors.AttackRate,
          .AttackRange = Scaled(AttackRange, factors.AttackRange),
          .MoveSpeed = MoveSpeed * factors.MoveSpeed,
          .DamageReduction = DamageReduction * factors.DamageReduction};
}

ExtraAttr ExtraAttr::FromRow(const TableReader& row) {
  return {row["Critical"].OptInt(), row["CriticalDamage"].OptInt(), row["Hit"].OptInt(), row["Dodge"].OptInt()};
}

ExtraAttr ExtraAttr::FromJson(const JObject& json) {
  // The four slots follow the field order, unlike those of Attr, and ToJson writes them the same
  // way.
  const JArray values = json["Array"].OptArray();
  return {values[0].AsInt(), values[1].AsInt(), values[2].AsInt(), values[3].AsInt()};
}

JObject ExtraAttr::ToJson() const { return {{"Array", JArray{Critical, CriticalDamage, Hit, Dodge}}}; }

std::string ExtraAttr::ToString() const {
  std::string text;
  AppendLine(text, AttrType::Critical, Critical);
  AppendLine(text, AttrType::CriticalDamage, CriticalDamage);
  AppendLine(text, AttrType::Hit, Hit);
  AppendLine(text, AttrType::Dodge, Dodge);
  return text;
}

ExtraAttr ExtraAttr::operator+(const ExtraAttr& other) const {
  return {SaturatedSum(Critical, other.Critical), SaturatedSum(CriticalDamage, other.CriticalDamage),
          SaturatedSum(Hit, other.Hit), SaturatedSum(Dodge, other.Dodge)};
}

ExtraAttr ExtraAttr::operator-(const ExtraAttr& other) const {
  return {Difference(Critical, other.Critical), Difference(CriticalDamage, other.CriticalDamage),
          Difference(Hit, other.Hit), Difference(Dodge, other.Dodge)};
}

// As in Attr, a rating of 0 stays 0: {10, 0, 4, 0} + 5 is {15, 0, 9, 0}.
ExtraAttr ExtraAttr::operator+(int value) const {
  return {Raised(Critical, value), Raised(CriticalDamage, value), Raised(Hit, value), Raised(Dodge, value)};
}

// Unlike the Attr version, this scales every field.
ExtraAttr ExtraAttr::operator*(float factor) const { return *this * ExtraAttrPercent{factor, factor, factor, factor}; }

ExtraAttr ExtraAttr::operator*(const ExtraAttrPercent& factors) const {
  return {Scaled(Critical, factors.Critical), Scaled(CriticalDamage, factors.CriticalDamage), Scaled(Hit, factors.Hit),
          Scaled(Dodge, factors.Dodge)};
}

}  // namespace GameClient

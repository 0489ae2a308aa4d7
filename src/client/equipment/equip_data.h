// The rows of the five tables from which a piece of equipment is drawn.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "client/heroes/attr.h"
#include "client/heroes/hero_types.h"

namespace GameClient {

// A base item.
struct EquipData {
  explicit EquipData(const TableReader& row);

  int ID;
  std::string Name;
  int Icon;
  EquipType Type;
  GameClient::MainEquipType MainEquipType;
  int MinLevel;  // the lowest level at which it drops
};

// The strength of every attribute at one drop level.
struct EquipAttr {
  EquipAttr() = default;
  explicit EquipAttr(const TableReader& row);

  int Level = 0;
  Attr BaseAttr;
  GameClient::ExtraAttr ExtraAttr;
};

// How much of each attribute a slot's pieces carry; 0 is never.
struct EquipRate {
  using Values = std::array<float, 9>;  // in the order of the fields below

  explicit EquipRate(const TableReader& row);
  EquipRate(EquipType type, const Values& values);

  Values GetValues() const;
  // A copy that keeps at most `count` of the attributes, chosen at random.
  EquipRate GetRate(int count) const;

  EquipType Type;
  float AttackRate;
  float PArmorRate;
  float MArmorRate;
  float HPRate;
  float AttackRateRate;
  float CriticalRate;
  float CriticalDamageRate;
  float HitRate;
  float DodgeRate;
};

struct EquipGrade {
  explicit EquipGrade(const TableReader& row);

  int GradeLevel;
  int Probability;  // a weight
  float AttrRate;
  std::vector<int> AttrCount;       // the numbers of main attributes to choose from
  std::vector<int> ExtraAttrCount;  // the same for affixes
  int ShopProbability;
};

// An affix: a row of the table, or a piece's own copy of one.
struct EquipSpecial {
  explicit EquipSpecial(const TableReader& row);
  // The name comes from the table, so that it follows the language.
  explicit EquipSpecial(const JObject& record);

  JObject ToJson() const;
  // "[Name]" and the attribute lines.
  std::string ToString() const;
  // Grows the values to those of a piece of `level`. Only the first call counts.
  void SetEquipLevel(int level);

  int ID;
  std::string Name;
  int AddValue;  // growth with each level
  float MinRandom = 0;
  float MaxRandom = 0;
  Attr BaseAttr;
  GameClient::ExtraAttr ExtraAttr;

 private:
  bool isSetEquip = false;
};

// A drop written as "level|lowest grade|highest grade".
struct EquipParam {
  explicit EquipParam(std::string_view text);

  int Level;
  int MinGrade;
  int MaxGrade;
};

}  // namespace GameClient

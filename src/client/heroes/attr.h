// How strong a hero, a piece or an affix is. The rounding of these operations is part of the game's balance: a product
// is taken in single precision and rounded up when it lands in a whole field. Whole fields saturate.
#pragma once

#include <string>

#include "client/rows.h"

namespace GameClient {

// The number also names the attribute's text, "ATTR_<n>".
enum class AttrType {
  HP = 1,
  Attack,
  P_Armor,
  AttackRate,
  AttackRange,
  MoveSpeed,
  Critical,
  CriticalDamage,
  Hit,
  Dodge,
  M_Armor,
  DamageReduction,
};

// The localised line of one attribute, with `value` filled in.
std::string AttrLine(AttrType type, const std::string& value);

// One factor for each field (bonds, treasures) or one percentage (passive skills). A missing column reads as 1.
struct AttrPercent {
  static AttrPercent FromRow(const TableReader& row);

  float HP = 0;
  float Attack = 0;
  float P_Armor = 0;
  float M_Armor = 0;
  float AttackRate = 0;
  float AttackRange = 0;
  float MoveSpeed = 0;
  float DamageReduction = 0;
};

struct ExtraAttrPercent {
  static ExtraAttrPercent FromRow(const TableReader& row);

  float Critical = 0;
  float CriticalDamage = 0;
  float Hit = 0;
  float Dodge = 0;
};

struct Attr {
  static Attr FromRow(const TableReader& row);
  static Attr FromJson(const JObject& json);
  JObject ToJson() const;
  // One localised line for each field above 0.
  std::string ToString() const;

  Attr operator+(const Attr& other) const;
  Attr operator-(const Attr& other) const;
  Attr& operator+=(const Attr& other) { return *this = *this + other; }
  // Raises the fields that are above 0 and clears the others.
  Attr operator+(int value) const;
  // Leaves AttackRange and MoveSpeed as they are.
  Attr operator*(float factor) const;
  Attr operator*(const AttrPercent& factors) const;
  bool operator==(const Attr&) const = default;

  int HP = 0;
  int Attack = 0;
  float P_Armor = 0;
  float M_Armor = 0;
  float AttackRate = 0;  // a rating: 1888 doubles the strikes
  int AttackRange = 0;   // world units
  float MoveSpeed = 0;
  float DamageReduction = 0;  // percent
};

// Ratings, of which 1888 make 100%.
struct ExtraAttr {
  static ExtraAttr FromRow(const TableReader& row);
  static ExtraAttr FromJson(const JObject& json);
  JObject ToJson() const;
  std::string ToString() const;

  ExtraAttr operator+(const ExtraAttr& other) const;
  ExtraAttr operator-(const ExtraAttr& other) const;
  ExtraAttr& operator+=(const ExtraAttr& other) { return *this = *this + other; }
  ExtraAttr operator+(int value) const;
  ExtraAttr operator*(float factor) const;
  ExtraAttr operator*(const ExtraAttrPercent& factors) const;
  bool operator==(const ExtraAttr&) const = default;

  int Critical = 0;
  int CriticalDamage = 0;
  int Hit = 0;
  int Dodge = 0;
};

}  // namespace GameClient

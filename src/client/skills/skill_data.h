// The rows of the tables of active and passive skills.
#pragma once

#include <string>
#include <vector>

#include "client/heroes/attr.h"

namespace GameClient {

struct SkillData {
  explicit SkillData(const TableReader& row);

  int ID;
  std::string Name;
  std::string Description;  // "#1" to "#4" stand for AttackParam and the three parameters
  std::string Prefab;
  // Each is empty, or the value at level 0 and the step with each level.
  std::vector<float> AttackParam;  // percent of attack
  std::vector<float> Param1;
  std::vector<float> Param2;
  std::vector<float> Param3;
  std::vector<float> CDTime;  // seconds
  float AttackRange;
  // Each is a CurrencyType, the first price and the step.
  std::vector<int> UpLevelCost;
  std::vector<int> UpRankCost;
  int UnlockLevel;
};

struct PassiveSkillData {
  explicit PassiveSkillData(const TableReader& row);

  int ID;
  std::string Name;
  int Icon;
  AttrPercent Attr;  // percentages; 0 for what the skill doesn't raise
  ExtraAttrPercent ExtraAttr;
  float AddValue;  // further percent with each passive level
};

}  // namespace GameClient

// The rows of the hero tables: definitions of heroes and enemies, and the prices of levels and grades.
#pragma once

#include <string>
#include <vector>

#include "client/heroes/attr.h"
#include "client/heroes/hero_types.h"

namespace GameClient {

struct HeroData {
  HeroData() = default;
  explicit HeroData(const TableReader& row);

  // True for enemies and bosses, which the player can't own.
  bool IsEnemy() const;

  int ID = 0;
  std::string Icon;
  std::string Name;
  GameClient::ProfessionType ProfessionType{};
  GameClient::RaceType RaceType{};
  GameClient::SexType SexType{};
  GameClient::AttributeType AttributeType{};
  GameClient::AttributeType SonAttr = GameClient::AttributeType::Fire;
  GameClient::AttributeType DadAttr = GameClient::AttributeType::Ice;
  GameClient::GradeType GradeType{};  // the grade it starts at
  GameClient::AttackType AttackType{};
  GameClient::MainEquipType MainEquipType{};
  Attr BaseAttr;
  GameClient::ExtraAttr ExtraAttr;
  Attr LvUpBaseAttr;  // gained with each level
  GameClient::ExtraAttr LvUpExtraAttr;
  std::vector<int> Skills;
  std::vector<int> PassiveSkills;
  std::string SkillAnimation;
  std::vector<std::string> SkillEffects;  // the overlay animation and the follow-up visual; always at least two entries
};

// What it takes to go from `Level` to the next.
struct HeroUpLevelData {
  explicit HeroUpLevelData(const TableReader& row);

  int Level;
  GradeType GradeLimit;
  int CostCoin;
  int CostExp;
};

enum class UpGradeMaterialType { SameAttrHero, SameHero };

// What it takes to leave `Grade`.
struct HeroUpGradeData {
  explicit HeroUpGradeData(const TableReader& row);

  GradeType Grade;
  UpGradeMaterialType MaterialType;
  GradeType MaterialGrade;
  int Num;
};

}  // namespace GameClient

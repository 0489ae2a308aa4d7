// How far the player has trained a skill. Every hero that has the skill shares this record.
#pragma once

#include <string>

#include "client/player/currency_type.h"
#include "client/skills/skill_data.h"

namespace GameClient {

class SkillInfo {
 public:
  SkillInfo(RowPtr<GameClient::SkillData> data, int level, int rank)
      : SkillData(std::move(data)), Level(level), Rank(rank) {}

  // The values at the current level.
  float CDTime() const;
  float AttackParam() const;
  float Param1() const;
  float Param2() const;
  float Param3() const;

  // The price of the next level and of the next rank.
  int UpLevelCost() const;
  int UpRankCost() const;
  CurrencyType UpLevelCurrency() const { return static_cast<CurrencyType>(SkillData->UpLevelCost[0]); }
  CurrencyType UpRankCurrency() const { return static_cast<CurrencyType>(SkillData->UpRankCost[0]); }

  bool IsUnlock(const HeroInfo& hero) const;

  std::string SkillInfoDes(int level) const;
  // Name and description at this level and at the next.
  std::string InfoDetail() const;

  RowPtr<GameClient::SkillData> SkillData;
  int Level;
  int Rank;
};

}  // namespace GameClient

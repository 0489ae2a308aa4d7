// The arena's records: the entries of its ranking, and the buffs that last for one fight.
#pragma once

#include <string>

#include "client/rows.h"

namespace Game {
class Character;
}

namespace GameClient {

struct PVPRankData {
  explicit PVPRankData(const TableReader& row);

  int RankIndex;
  std::string Name;
  int FlagIndex;  // from 0, although the table counts from 1
  int Score;
};

// An entry of the live ranking, or the player's own.
struct PVPRankInfo {
  static PVPRankInfo FromData(const PVPRankData& data);
  // The rank is not saved: the next sort gives it.
  static PVPRankInfo FromJson(const JObject& json);
  JObject ToJson() const;

  // The daily drift of the score.
  void RandomRank();

  int RankIndex = 0;
  std::string Name;
  int FlagIndex = 0;
  int Score = 0;
  // The table row that the entry comes from, by its RankIndex, which names it in the current language; 0 before
  // that was known, and negative for none.
  int Row = 0;
};

enum class PVPBuffType { AddHP, AddAttack, AddArmor };

struct PVPBuff {
  explicit PVPBuff(const TableReader& row);

  // Changes the figure only, never its record.
  void Affect(Game::Character& character) const;

  PVPBuffType BuffType;
  float AddValue;  // 0.1 adds a tenth
  int Probility;   // a weight
  std::string Desc;
};

}  // namespace GameClient

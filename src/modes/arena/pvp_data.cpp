/*
 * Converts the arena's records between table rows, saved JSON and live entries, and applies a buff
 * to a fighter. A table row becomes a ranking entry through FromData, and a saved one comes back
 * through FromJson.
 */
#include "modes/arena/pvp_data.h"

#include "battle/figures/components.h"
#include "client/util/saturate.h"
#include "engine/core/random.h"
#include "framework/json/json.h"

namespace GameClient {
namespace {

constexpr int kDailyDrift = 10;

}  // namespace

PVPRankData::PVPRankData(const TableReader& row)
    : RankIndex(row["RankIndex"].AsInt()),
      Name(row["Name"].AsString()),
      FlagIndex(row["FlagIndex"].AsInt() - 1),
      Score(row["Score"].AsInt()) {}

PVPRankInfo PVPRankInfo::FromData(const PVPRankData& data) {
  // RankIndex goes in twice: as the first rank, which sorting changes, and as Row, which keeps
  // pointing at the table.
  return {data.RankIndex, data.Name, data.FlagIndex, data.Score, data.RankIndex};
}

PVPRankInfo PVPRankInfo::FromJson(const JObject& json) {
  return {0, json["Name"].AsString(), json["FlagIndex"].OptInt(), json["Score"].OptInt(), json["Row"].OptInt()};
}

// The name is still written, in the language of the day, for a reader that knows no rows.
JObject PVPRankInfo::ToJson() const {
  JObject json{{"Name", Name}, {"FlagIndex", FlagIndex}, {"Score", Score}};
  if (Row != 0) json.Add("Row", Row);
  return json;
}

// The upper end is left out, so the drift runs from -10 to 9.
void PVPRankInfo::RandomRank() { Score = SaturatedSum(Score, Random().Range(-kDailyDrift, kDailyDrift)); }

PVPBuff::PVPBuff(const TableReader& row)
    : BuffType(row["Type"].AsEnum<PVPBuffType>()),
      AddValue(row["AddValue"].AsFloat()),
      Probility(row["Probility"].AsInt()),
      Desc(row["Desc"].AsString()) {}

void PVPBuff::Affect(Game::Character& character) const {
  // The gain is rounded down: with an AddValue of 0.1, 15 gains 1 and 9 gains nothing. A second
  // call would build on the raised value, so a figure should be affected once a fight.
  const auto raise = [this](int& value) { value = SaturatedSum(value, FloorToInt(value * AddValue)); };
  switch (BuffType) {
    case PVPBuffType::AddHP:
      raise(character.health->HP);
      break;
    case PVPBuffType::AddAttack:
      raise(character.attack->Attack);
      break;
    case PVPBuffType::AddArmor:
      character.health->P_Armor += std::floor(character.health->P_Armor * AddValue);
      break;
  }
}

}  // namespace GameClient

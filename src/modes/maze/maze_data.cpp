/*
 * Turns rows of the maze tables into typed records, each constructor reading one row. Lists are
 * spread over numbered columns, which the two helpers gather into vectors. GetMazeBattleData is
 * the one step that follows a link, from a floor's position to a row of the battle table.
 */
#include "modes/maze/maze_data.h"

#include "client/client.h"
#include "engine/core/log.h"
#include "framework/json/json.h"
#include "modes/maze/maze_module.h"

namespace GameClient {
namespace {

constexpr int kMaxRewardCount = 3;
constexpr int kRewardsPerChoice = 2;
constexpr int kOfferCount = 3;
constexpr int kNoReward = -1;

// Column Reward with index 2 reads Reward2.
JToken Numbered(const TableReader& row, std::string_view column, int index) {
  return row[fmt::format("{}{}", column, index)];
}

// Reads count column pairs from index first on, by default 0 to 2. An item that is absent or -1 is
// skipped, so the result may be shorter than count, or empty.
std::vector<ItemAmount> ReadRewards(const TableReader& row, int first = 0, int count = kMaxRewardCount) {
  std::vector<ItemAmount> rewards;
  for (int i = first; i < first + count; ++i) {
    const int itemID = Numbered(row, "Reward", i).OptInt(kNoReward);
    if (itemID != kNoReward) rewards.emplace_back(itemID, Numbered(row, "RewardCount", i).OptInt());
  }
  return rewards;
}

}  // namespace

MazeBattleData::MazeBattleData(const TableReader& row) : ID(row["ID"].AsInt()) {
  for (int i = 0; i < MaxEnemyCount; ++i) {
    // A 0 adds no enemy and the rest close up: 11, 0 and 13 become 11 and 13. An enemy's place in
    // the list can therefore differ from its column number.
    if (const int enemy = Numbered(row, "Enemy", i).OptInt()) EnemyIDs.push_back(enemy);
  }
}

MazeMapData::MazeMapData(const TableReader& row)
    : ID(row["ID"].AsInt()),
      Floor(row["Floor"].AsInt()),
      MapParams(SplitTexts(row["MapParam"].AsString())),
      Rewards(ReadRewards(row)) {
  // The table stores the numbers of MazeType itself, so renumbering that enum would change what
  // existing maps mean.
  for (const int kind : SplitInts(row["Map"].AsString())) Maps.push_back(static_cast<MazeType>(kind));
}

// A position past the end of the list is logged and gives null, which the cell tolerates until the
// player enters it. A position that is listed but names no number throws at once. Only the first
// number of an entry is used.
RowPtr<MazeBattleData> MazeMapData::GetMazeBattleData(int pos) const {
  if (pos >= std::ssize(MapParams)) {
    Log::Error("Null MazeBattleData. Check {0} data.", pos);
    return nullptr;
  }
  const std::vector<int> id = SplitInts(MapParams[pos]);
  if (id.empty()) throw std::runtime_error(fmt::format("maze map {} names no battle for position {}", ID, pos));
  return Client::Ins()->Maze->MazeBattleDatas[id.front()];
}

MazeBattleParamData::MazeBattleParamData(const TableReader& row)
    : Type(row["Type"].AsEnum<MazeBattleParamType>()),
      Level(row["Level"].AsInt()),
      Floor(row["Floor"].AsInt()),
      AttackParam(row["AttackParam"].AsFloat()),
      ArmorParam(row["ArmorParam"].AsFloat()),
      HPParam(row["HPParam"].AsFloat()),
      Rewards(ReadRewards(row)) {
  // An empty text means no equipment drop, so EquipParams then stays empty.
  if (const std::string drop = row["Equip0"].OptString(); !drop.empty()) EquipParams.emplace_back(drop);
}

// One row holds both choices: Reward0 and Reward1 are the normal reward, Reward2 and Reward3 the
// super one.
MazeRewardData::MazeRewardData(const TableReader& row)
    : Level(row["Level"].AsInt()),
      Floor(row["Floor"].AsInt()),
      Desc(row["Desc"].AsString()),
      NormalRewards(ReadRewards(row, 0, kRewardsPerChoice)),
      SuperRewards(ReadRewards(row, kRewardsPerChoice, kRewardsPerChoice)) {}

MazeRandomEventData::MazeRandomEventData(const TableReader& row)
    : ID(row["ID"].AsInt()),
      Type(row["Type"].AsEnum<MazeRandomEventType>()),
      Title(row["Title"].OptString()),
      Desc(row["Desc"].AsString()),
      Rewards(ReadRewards(row)) {}

MazeTravelData::MazeTravelData(const TableReader& row)
    : MinLevel(row["MinLevel"].AsInt()), MaxLevel(row["MaxLevel"].AsInt()) {
  // Unlike ReadRewards, this skips nothing: all three offers are read as required values, and
  // their prices are in diamonds.
  for (int i = 0; i < kOfferCount; ++i) {
    ShopItemAmounts.emplace_back(Numbered(row, "Reward", i).AsInt(), Numbered(row, "RewardCount", i).AsInt(),
                                 ShopCurrencyType::Diamond, Numbered(row, "Price", i).AsInt());
  }
}

MazeTreasureData::MazeTreasureData(const TableReader& row)
    : ID(row["ID"].AsInt()),
      Type(row["Type"].AsEnum<MazeTreasureType>()),
      Name(row["Name"].AsString()),
      Icon(row["Icon"].AsInt()),
      Grade(row["Grade"].AsInt()),
      Desc(row["Desc"].AsString()),
      BuffDesc(row["BuffDesc"].AsString()),
      Probability(row["Probability"].AsInt()),
      AttrPercent(GameClient::AttrPercent::FromRow(row)) {}

}  // namespace GameClient

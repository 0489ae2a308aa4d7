// The ranking, the score and the rewards. The rivals are in pvp_module_match.cpp.
#include "modes/arena/pvp_module.h"

#include <map>

#include "battle/game_manager.h"
#include "client/audio/audio_manager.h"
#include "client/client.h"
#include "client/defines.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/util/s_utility.h"
#include "client/util/saturate.h"
#include "client/util/utility.h"
#include "framework/json/json.h"
#include "framework/resources/u_resources.h"
#include "modes/arena/bands.h"

namespace GameClient {
namespace {

constexpr char kRankingKey[] = "PVPRankInfos";
constexpr float kTenfoldOdds = 400;  // A lead of this many points is expected to win ten times as often as it loses.
constexpr int kDoubledSpeed = 2;
constexpr int kNoRow = -1;  // An entry of an old list whose name is in no table, which keeps that name.

constexpr Band<int> kKValuesByScore[] = {{200, 40}, {1399, 32}, {1799, 31}, {2099, 30}, {2399, 29}, {kNoLimit, 28}};

constexpr Band<Spread<float>> kRankRatesByRank[] = {{5, {0.1f, 0.5f}}, {10, {0.3f, 0.7f}}, {20, {0.5f, 0.8f}},
                                                    {99, {0.7f, 1}},   {299, {1, 5}},      {499, {2, 6}},
                                                    {999, {5, 10}},    {4999, {10, 15}},   {9999, {10, 20}},
                                                    {14999, {15, 20}}, {20000, {15, 25}},  {kNoLimit, {15, 30}}};

// Diamonds for each point gained. Not a falling line, and meant so: the top ten are paid far above the rest, and
// ranks 100 to 299, where a daily player first climbs out of the crowd, earn 7, more than the 4 of the ranks above.
constexpr Band<int> kRewardRatesByRank[] = {{1, 150}, {2, 140}, {3, 130}, {4, 120}, {5, 110},  {10, 100},
                                            {20, 5},  {99, 4},  {299, 7}, {499, 3}, {9999, 2}, {kNoLimit, 1}};

}  // namespace

void PVPModule::InitJsonLiteDB(const JsonLiteDB& db) {
  PvpRankDatas = db.ReadAll<PVPRankData>("PVPRank");
  PvpBuffs = db.ReadAll<PVPBuff>("PVPBuff");
}

void PVPModule::Ready() {
  LoadRanking();
  SetMyRankInfo();
  RefreshRank();
  PlayerModule::EventOnTomorrow.Register(this, &PVPModule::RefreshRank);
  // A day that a wrong clock left ahead is mended as soon as the clock is right again, as the day's own mark is, so
  // that the next midnight is a new day here too.
  Utility::Ins()->AddUpdateTimer(kClockCheckSeconds, *this, [this] { MendWrongClock(); });
}

void PVPModule::MendWrongClock() {
  const int64_t today = SUtility::Stamp_Today_23_59_59();
  if (SUtility::Stamp_IsFromWrongClock(LastRefreshRankTime, today)) LastRefreshRankTime = today;
}

void PVPModule::LoadRanking() {
  const bool wasRead = ReadSavedRecord<JArray>(kRankingKey, [this](const JArray& entries) {
    for (const JToken& entry : entries) PvpRankInfos.push_back(PVPRankInfo::FromJson(entry.AsObject()));
  });
  if (wasRead && !PvpRankInfos.empty()) return NameRankingEntries();
  PvpRankInfos.clear();
  for (const PVPRankData& data : PvpRankDatas) PvpRankInfos.push_back(PVPRankInfo::FromData(data));
}

// The table's entries are named in the language of the moment. A list saved before entries kept their rows has only
// names, in the language of the start that wrote it: each is found among the table's names in every language, once,
// and the rows are saved.
void PVPModule::NameRankingEntries() {
  if (std::ranges::any_of(PvpRankInfos, [](const PVPRankInfo& entry) { return entry.Row == 0; })) {
    std::map<std::string, int, std::less<>> rowsByName;
    for (const char* language : Defines::Languages) {
      const auto data = UResources::Load<TextAsset>(fmt::format("{}/Data", language));
      if (!data) continue;
      JsonLiteDB db;
      db.Load(data->Text);
      for (const PVPRankData& row : db.ReadAll<PVPRankData>("PVPRank")) rowsByName.emplace(row.Name, row.RankIndex);
    }
    for (PVPRankInfo& entry : PvpRankInfos) {
      const auto found = rowsByName.find(entry.Name);
      if (entry.Row == 0) entry.Row = found != rowsByName.end() ? found->second : kNoRow;
    }
    WriteSaved(kRankingKey, JArray(PvpRankInfos));
  }
  for (PVPRankInfo& entry : PvpRankInfos) {
    const auto row = std::ranges::find(PvpRankDatas, entry.Row, &PVPRankData::RankIndex);
    if (row != PvpRankDatas.end()) entry.Name = row->Name;
  }
}

void PVPModule::SetMyRankInfo() {
  const PlayerModule& player = *Client::Ins()->Player;
  MyRankInfo = {RankIndex, player.Name(), player.FlagIndex(), MySocre};
}

void PVPModule::RefreshRank() {
  LastRefreshRankTime = SUtility::Stamp_Mended(LastRefreshRankTime, SUtility::Stamp_Today_23_59_59());
  if (LastRefreshRankTime < SUtility::Stamp_NowDateTime()) {
    LastRefreshRankTime = SUtility::Stamp_Today_23_59_59();
    for (PVPRankInfo& entry : PvpRankInfos) entry.RandomRank();
    TodayEnterPVPTimes = 0;
    WriteSaved(kRankingKey, JArray(PvpRankInfos));
  }
  std::ranges::stable_sort(PvpRankInfos, std::greater{}, &PVPRankInfo::Score);
  int place = 0;
  for (PVPRankInfo& entry : PvpRankInfos) entry.RankIndex = ++place;
}

void PVPModule::AddPVPTime(Bound<bool> onDone) {
  Client::Ins()->Player->ShowVideo({*this, [this, onDone = std::move(onDone)](bool watched) {
                                      if (watched) TodayEnterPVPTimes -= 1;
                                      onDone(watched);
                                    }});
}

int PVPModule::GetKValue() const { return ValueFor(kKValuesByScore, MySocre); }
float PVPModule::GetRankRate() const { return ValueFor(kRankRatesByRank, RankIndex).Draw(); }
int PVPModule::GetRewardRate() const { return ValueFor(kRewardRatesByRank, RankIndex); }

void PVPModule::StartFight() {
  if (Game::GameManager::SpeedTime() == kDoubledSpeed) {
    isPauseSpeedUp = true;
    Game::GameManager::SetSpeedTime(1);
  }
  Game::GameManager::Ins()->CreateGame(Game::GameMode::Pvp);
  UI::AudioManager::PlayMusic("Audio/pvp");
}

void PVPModule::GameEnd(bool isWin) {
  TodayEnterPVPTimes += 1;
  AllPVPTimes += 1;
  const int before = MySocre;
  CalcScoreAndRank(isWin);
  ArenaScreens::Get().ShowResult(isWin, MySocre - before);
}

void PVPModule::CalcScoreAndRank(bool isWin) {
  const float rate = GetRankRate();
  const float expected = 1 / (1 + std::pow(10.0f, static_cast<float>(int64_t{AIScore} - MySocre) / kTenfoldOdds));
  const int change = isWin ? FloorToInt((1 - expected) * GetKValue()) : -FloorToInt(expected * GetKValue());
  MySocre = SaturatedSum(MySocre, change);

  // Rounded down either way, so that any lost point costs at least one place.
  const float reach = rate * change;
  const int placesGained = FloorToInt(Random().Range(std::min(reach, 0.0f), std::max(reach, 0.0f)));
  RankIndex = SaturatedSum(RankIndex, -placesGained);

  DiamondReward = isWin ? GetRewardRate() * change : 0;
  if (isWin) Client::Ins()->Player->AddDiamond(DiamondReward, true);
  SetMyRankInfo();
}

void PVPModule::OnGameExit() {
  if (std::exchange(isPauseSpeedUp, false)) Game::GameManager::SetSpeedTime(kDoubledSpeed);
  Client::Ins()->Game->BackToNormal();
  UI::AudioManager::PlayMusic("Audio/bg");
}

}  // namespace GameClient

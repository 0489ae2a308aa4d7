// The arena: a few fights a day against rivals who are made from the player's own heroes, for a score, a rank and
// diamonds. There are no other players; the ranking is a list of names whose scores drift a little every day.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/base_module.h"
#include "client/port.h"
#include "engine/core/handle.h"
#include "framework/save_store/saved.h"
#include "modes/arena/pvp_data.h"

namespace GameClient {

class ArenaScreens : public Port<ArenaScreens> {
 public:
  // Closing it must lead to PVPModule::OnGameExit.
  virtual void ShowResult(bool /*isWin*/, int /*addScore*/) {}
};

class PVPModule : public BaseModule {
 public:
  static constexpr int TodayCanEnterPVPTimes = 5;

  void InitJsonLiteDB(const JsonLiteDB& db) override;
  void Ready() override;

  // The ranking and the day's fights.

  void SetMyRankInfo();
  // Sorts the ranking. The first call of a day also drifts it, and gives the day's fights back.
  void RefreshRank();
  int LeftTimes() const { return TodayCanEnterPVPTimes - TodayEnterPVPTimes; }
  bool CanEnterPVP() const { return LeftTimes() > 0; }
  // One more fight for a video. `onDone` may be empty.
  void AddPVPTime(Bound<bool> onDone);

  // Before a fight.

  void GetRandomBuff();
  void ClearPVPBuff() { NowBuff.reset(); }
  // Makes the rivals, unless no fight is left.
  void InitMatch();
  // Also adds `heroInfo` to AITempInfos.
  HeroPtr RandomAIHero(const HeroPtr& heroInfo);
  // Draws AIAttrRate from the two scores.
  void GetAIAttrRate();
  std::string GetRandomNickname() const;
  void StartFight();

  // After it.

  void GameEnd(bool isWin);
  void CalcScoreAndRank(bool isWin);
  // The most that one fight can move the score.
  int GetKValue() const;
  // The most places that one point can move the rank; drawn anew at each call.
  float GetRankRate() const;
  // Diamonds for each point gained.
  int GetRewardRate() const;
  // Back to the main board and the idle battle.
  void OnGameExit();

  Saved<int> MySocre{"PVPScore", 200};
  Saved<int> RankIndex{"PVPRankIndex", 30000};  // Smaller is better, and it can fall below 1.
  Saved<int> TodayEnterPVPTimes{"TodayEnterPVPTimes", 0};
  Saved<int> AllPVPTimes{"AllPVPTimes", 0};
  Saved<int64_t> LastRefreshRankTime{"LastRefreshRankTime", 0};  // A local stamp: the end of that day.

  std::vector<PVPRankData> PvpRankDatas;
  std::vector<PVPRankInfo> PvpRankInfos;  // The highest score first. The player is not among them.
  PVPRankInfo MyRankInfo;
  int DiamondReward = 0;  // Of the last fight.

  std::vector<PVPBuff> PvpBuffs;
  std::optional<PVPBuff> NowBuff;

  // Rival i has the level and skills of AIHeros[i], and the attributes of the player's AITempInfos[i] times AIAttrRate.
  HeroList AIHeros;
  HeroList AITempInfos;
  float AIAttrRate = 1;
  int AIScore = 0;

 private:
  void LoadRanking();
  void NameRankingEntries();

  bool isPauseSpeedUp = false;
};

}  // namespace GameClient

// The boss challenges: a chain of bosses who keep their wounds from one attempt to the next. A win deals cards, of
// which the player takes one.
#pragma once

#include <vector>

#include "client/base_module.h"
#include "client/port.h"
#include "framework/save_store/saved.h"
#include "modes/pve/pve_map_data.h"

namespace GameClient {

class PVEScreens : public Port<PVEScreens> {
 public:
  virtual void ShowFight() {}
  virtual void ShowCards() {}
  virtual void ShowLoss() {}
};

enum class ChapterState { None, Pass, Now, Lock };
enum class PVERewardType { None, Coin, Diamond, Equip };

// One card of a deal.
struct PVEReward {
  explicit PVEReward(PVERewardType type) : RewardType(type) { GenerateReward(); }

  void GenerateReward();
  // Pays at most once.
  void GetReward();

  PVERewardType RewardType;
  int Num = 0;  // coins or diamonds
  EquipPtr EquipInfo;
  bool IsAlreadyGet = false;
};

class PVEModule : public BaseModule {
 public:
  static constexpr int REWARD_NUM = 6;
  static constexpr int DAY_FREECHALLENGENUM = 3;

  void InitJsonLiteDB(const JsonLiteDB& db) override;
  void Ready() override;

  GameClient::ChapterState ChapterState(int index) const;

  // The caller checks that a challenge is left.
  void PVEStart();
  // Uses up a challenge. A relive continues the battle, which then finishes again.
  void PVEFinish(bool isSuccess);
  // For the battle to call as it exits. Pays a card if none of the deal has been taken.
  void OnPVEExit();

  void GenerateReward();
  // Whether a card of the deal has been taken. It is saved, so that a win is paid even if the game is quit first.
  bool IsFlipped() const { return !isCardOwed; }
  void SetIsFlipped(bool isFlipped) { isCardOwed = !isFlipped; }

  Rows<PVEMapData> PVEMapDatas;
  int MaxChapters = 0;
  RowPtr<PVEMapData> NowPveMapData;
  float ResidualBossHP = 1;  // The share of its health that the boss has left.
  int FreeChallengeNum = DAY_FREECHALLENGENUM;
  std::vector<PVEReward> ListPveRewards;

 private:
  void OnRefreshInfo();
  void PayOwedCard();

  Saved<bool> isCardOwed{"PVECardOwed", false};
};

}  // namespace GameClient

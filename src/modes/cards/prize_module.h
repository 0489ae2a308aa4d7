// Card draws: the hero pools, the day's free diamonds and video draws, and the count of all draws.
#pragma once

#include <map>
#include <vector>

#include "client/base_module.h"
#include "client/client_ports.h"
#include "client/events/client_event.h"
#include "client/events/notify.h"
#include "client/rows.h"
#include "framework/save_store/saved.h"

namespace GameClient {

enum class PoolType { Normal = 1, Must1, Must2, BlueSoul, PurpleSoul };
enum class LotteryType { NomalOnce, NomalTen, VipTen, BlueSoulStone, PurpleSoutStone };

struct PrizeData {
  explicit PrizeData(const TableReader& row);

  int ID;
  int HeroID;
  int Probability;  // A weight within the pool.
  GameClient::PoolType PoolType;
};

class PrizeModule : public RecordlessModule {
 public:
  static constexpr int TodayUseCardDiamondLimit = 5;
  static constexpr int TodayUseVideoOnceLimit = 5;
  static constexpr int NomalOnceDiamond = 200;
  static constexpr int NomalTenDiamond = 1888;
  static constexpr int VipRewardBoxDiamond = 3280;

  // After every draw but those of soul stones; LotteryTimes is up to date by then.
  static inline const ClientEvent<> LotteryEvent;

  // Lets the bag use soul stones.
  struct StoneDraws : SoulStoneDraws {
    HeroList Draw(SoulStoneKind kind, int count) override;
  };

  void InitJsonLiteDB(const JsonLiteDB& db) override;
  void Ready() override;

  // Draws with replacement. `amount` counts only for soul stones.
  std::vector<PrizeData> Lottery(LotteryType lotteryType, int amount);
  // Makes the drawn heroes the player's.
  HeroList GetLotteryReward(const std::vector<PrizeData>& datas);
  // One hero, only to look at, for each row that the draw can give.
  HeroList GetShowRewards(LotteryType lotteryType) const;

  bool CanUseCardDiamond() const { return UseCardDiamondTimes < TodayUseCardDiamondLimit; }
  bool CanUseVideoOnce() const { return UseVideoOnceTimes < TodayUseVideoOnceLimit; }
  // What the next box holds; 0 once today's are used.
  int NextBoxDiamonds() const;
  // These two count a use, and leave the giving to the caller. The first returns the diamonds.
  int UseDiamondBox();
  bool UseVideoOnce();
  // Starts both counts afresh on a new day.
  void RefreshCardDiamond();

  std::map<PoolType, std::vector<PrizeData>> PoolDatas;
  Notify NotifyPrize, NotifySuperBox;
  Saved<int64_t> CardDiamondTime{"CardDiamondTime"};
  Saved<int> UseCardDiamondTimes{"UseCardDiamondTimes"};
  Saved<int> UseVideoOnceTimes{"UseVideoOnceTimes"};
  Saved<int> LotteryTimes{"LotteryTimes"};
  Saved<int> SuperBoxProgress{"SuperBoxProgress"};  // No draw reads or moves it.

 private:
  // Checked once a second, as often as the day's own mark.
  static constexpr float kClockCheckSeconds = 1;
  void MendWrongClock();
  const std::vector<PrizeData>& RowsOf(PoolType pool) const;
};

}  // namespace GameClient

/*
 * Draws heroes from weighted pools and keeps the daily counts of diamond boxes and videos. A draw
 * has two steps: Lottery picks rows and counts card draws, then GetLotteryReward turns the rows
 * into heroes of the player. CompositionOf tells both the draw and the preview which pools a
 * lottery type uses. The daily counts hang on CardDiamondTime, the start of the day they belong
 * to, and are reset when a later day begins.
 */
#include "modes/cards/prize_module.h"

#include "client/client.h"
#include "client/defines.h"
#include "client/heroes/game_module.h"
#include "client/heroes/hero_info.h"
#include "client/player/player_module.h"
#include "client/util/s_utility.h"
#include "client/util/saturate.h"
#include "client/util/utility.h"
#include "client/util/weighted_draw.h"
#include "framework/json/json.h"
#include "modes/tasks/task_module.h"

namespace GameClient {
namespace {

struct Draws {
  PoolType pool;
  int count;
};

// A ten draw is nine from the normal pool and one from a pool that promises a good hero.
constexpr int kNormalOfTen = 9;

// `amount` matters to the two soul stone types alone; the others have fixed counts. A type without
// a case gives an empty list, and so no draws.
std::vector<Draws> CompositionOf(LotteryType type, int amount) {
  switch (type) {
    case LotteryType::NomalOnce:
      return {{PoolType::Normal, 1}};
    case LotteryType::NomalTen:
      return {{PoolType::Normal, kNormalOfTen}, {PoolType::Must1, 1}};
    case LotteryType::VipTen:
      return {{PoolType::Normal, kNormalOfTen}, {PoolType::Must2, 1}};
    case LotteryType::BlueSoulStone:
      return {{PoolType::BlueSoul, amount}};
    case LotteryType::PurpleSoutStone:
      return {{PoolType::PurpleSoul, amount}};
  }
  return {};
}

}  // namespace

PrizeData::PrizeData(const TableReader& row)
    : ID(row["ID"].AsInt()),
      HeroID(row["HeroID"].AsInt()),
      Probability(row["Probability"].AsInt()),
      PoolType(static_cast<GameClient::PoolType>(row["PoolID"].AsInt())) {}

// Picks and hands out in one go, so the heroes returned already belong to the player.
HeroList PrizeModule::StoneDraws::Draw(SoulStoneKind kind, int count) {
  PrizeModule& prize = *Client::Ins()->Prize;
  const auto type = kind == SoulStoneKind::Blue ? LotteryType::BlueSoulStone : LotteryType::PurpleSoutStone;
  return prize.GetLotteryReward(prize.Lottery(type, count));
}

void PrizeModule::InitJsonLiteDB(const JsonLiteDB& db) {
  for (const PrizeData& row : db.ReadAll<PrizeData>("PrizePool")) PoolDatas[row.PoolType].push_back(row);
  NotifySuperBox.SetParent(NotifyPrize);
  PlayerModule::EventOnTomorrow.Register(this, &PrizeModule::RefreshCardDiamond);
}

void PrizeModule::Ready() {
  // A day that a wrong clock left ahead is mended as soon as the clock is right again, as the day's own mark is, so
  // that the next midnight is a new day here too.
  MendWrongClock();
  Utility::Ins()->AddUpdateTimer(kClockCheckSeconds, *this, [this] { MendWrongClock(); });
  for (const auto& task : Client::Ins()->Task->SuperBoxTaskInfos) {
    // Linked from task to super box to prize, and linked before CheckNotify works out the task's
    // own state.
    task->Notify.SetParent(NotifySuperBox);
    task->CheckNotify();
  }
}

const std::vector<PrizeData>& PrizeModule::RowsOf(PoolType pool) const {
  const auto found = PoolDatas.find(pool);
  if (found == PoolDatas.end())
    throw std::out_of_range(fmt::format("table PrizePool has no pool {}", static_cast<int>(pool)));
  return found->second;
}

std::vector<PrizeData> PrizeModule::Lottery(LotteryType lotteryType, int amount) {
  std::vector<PrizeData> drawn;
  for (const auto [pool, count] : CompositionOf(lotteryType, amount)) {
    for (int i = 0; i < count; ++i) {
      // Rows stay in the pool after a draw, so one lottery can give the same hero more than once.
      drawn.push_back(DrawWeighted(RowsOf(pool), [](const PrizeData& row) { return row.Probability; }));
    }
  }
  // Compares by position in the enum, so a change to the order of LotteryType changes which draws
  // are counted. A ten draw adds 10 to LotteryTimes but triggers the event once.
  if (!drawn.empty() && lotteryType <= LotteryType::VipTen) {
    LotteryTimes = SaturatedSum(LotteryTimes, static_cast<int>(drawn.size()));
    LotteryEvent.Trigger();
  }
  return drawn;
}

HeroList PrizeModule::GetLotteryReward(const std::vector<PrizeData>& datas) {
  HeroList heroes;
  for (const PrizeData& row : datas) heroes.push_back(Client::Ins()->Game->AddHero(row.HeroID, true));
  return heroes;
}

// A preview: the heroes are made at level 1 and not added to the player's. It lists each row of
// the pools whatever its weight, so a hero with rows in two of them appears twice. The amount of 1
// merely keeps the stone pools in the composition.
HeroList PrizeModule::GetShowRewards(LotteryType lotteryType) const {
  HeroList heroes;
  for (const Draws& draws : CompositionOf(lotteryType, 1)) {
    for (const PrizeData& row : RowsOf(draws.pool)) {
      heroes.push_back(std::make_shared<HeroInfo>(1, Client::Ins()->Game->HeroDatas[row.HeroID]));
    }
  }
  return heroes;
}

int PrizeModule::NextBoxDiamonds() const {
  // The clamp includes the limit itself, so the reward table needs one entry more than
  // TodayUseCardDiamondLimit.
  return Defines::CardDiamondBoxReward[std::clamp<int>(UseCardDiamondTimes, 0, TodayUseCardDiamondLimit)];
}

int PrizeModule::UseDiamondBox() {
  // Read before the count goes up, since the count is the index of the reward. The amount is
  // returned even if no use was counted, and paying it out is left to the caller.
  const int diamonds = NextBoxDiamonds();
  if (CanUseCardDiamond()) UseCardDiamondTimes += 1;
  return diamonds;
}

bool PrizeModule::UseVideoOnce() {
  if (!CanUseVideoOnce()) return false;
  UseVideoOnceTimes += 1;
  return true;
}

void PrizeModule::MendWrongClock() {
  const int64_t today = SUtility::Stamp_Today_00_00_00();
  if (SUtility::Stamp_IsFromWrongClock(CardDiamondTime, today)) CardDiamondTime = today;
}

void PrizeModule::RefreshCardDiamond() {
  const int64_t today = SUtility::Stamp_Today_00_00_00();
  // Mended before the comparison: a stamp left ahead by a wrong clock would otherwise pass for
  // today's and hold back the reset until that day had come.
  CardDiamondTime = SUtility::Stamp_Mended(CardDiamondTime, today);
  // A stamp of today means that the counts are already today's, so further calls on the same day
  // change nothing.
  if (CardDiamondTime >= today) return;
  CardDiamondTime = today;
  UseCardDiamondTimes = 0;
  UseVideoOnceTimes = 0;
}

}  // namespace GameClient

/*
 * Does the bot's collecting and spending between fights, straight on the client's modules.
 * Functions that need a video go through WatchVideo, which both decides and counts, so a true
 * answer has already used one up. They therefore ask it only after cheaper conditions have passed.
 * ClaimTasks and ShopAndDraw use no videos; they turn tasks, coins and diamonds into heroes.
 */
#include "bot/errands.h"

#include "bot/modules.h"
#include "host/video_network.h"
#include "modes/cards/prize_module.h"
#include "modes/shop/shop_module.h"
#include "modes/tasks/task_module.h"

namespace Bot {
namespace {

// The game sets no limit; this is the player's patience.
constexpr int kQuickBattlesPerVisit = 2;

PrizeModule& Prize() { return *Client::Ins()->Prize; }
TaskModule& Tasks() { return *Client::Ins()->Task; }

// Callers settle the price first, with a video, a finished box or diamonds.
void Draw(LotteryType type, int amount = 1) { Prize().GetLotteryReward(Prize().Lottery(type, amount)); }

// The flag is read as soon as GetReward returns, so only a callback that has run by then counts as
// a claim.
bool Claim(TaskInfo& task) {
  bool isClaimed = false;
  if (task.IsShow() && task.IsClaimable()) task.GetReward({Tasks(), [&](bool claimed) { isClaimed = claimed; }});
  return isClaimed;
}

// A hero for less than two draws cost, or diamonds for coins that won't be missed.
bool IsBargain(const ShopInfo& offer) {
  constexpr int kSmallChange = 20;
  if (offer.SellOut || offer.EquipInfo) return false;
  // For coins the kind of goods doesn't matter, only the price: with 1990 coins it may be up to
  // 99.
  if (offer.ShopData->CurrencyType == ShopCurrencyType::Coin) return offer.Price() <= Player().Coin() / kSmallChange;
  return offer.ShopData->Goods().Data->ItemType == ItemType::SoulStone &&
         offer.Price() < 2 * PrizeModule::NomalOnceDiamond;
}

}  // namespace

bool WatchVideo(int keepForLater) {
  namespace Network = Host::VideoNetwork;
  // With 10 videos a day and 4 to keep, the sixth still plays (5 + 1 + 4 = 10) and the seventh
  // doesn't.
  if (Network::ShownToday() + 1 + keepForLater > Network::VideosPerDay) return false;
  Network::CountShown();
  return true;
}

void CollectLoot(int keepForLater) {
  const EquipList pieces = Heroes().GetHookEquips();
  Heroes().GetHookReward(WatchVideo(keepForLater));
  Heroes().GetEquipsReward(pieces);
}

void FightQuickBattles(int keepForLater) {
  // The count is tested first, so no video is spent after the last battle.
  for (int i = 0; i < kQuickBattlesPerVisit && WatchVideo(keepForLater); ++i) Heroes().GetFastHookReward();
}

void OpenDiamondBoxes(int keepForLater) {
  Prize().RefreshCardDiamond();
  while (Prize().CanUseCardDiamond() && WatchVideo(keepForLater)) Player().AddDiamond(Prize().UseDiamondBox());
}

void DrawForFree(int keepForLater) {
  while (Prize().CanUseVideoOnce() && WatchVideo(keepForLater) && Prize().UseVideoOnce()) Draw(LotteryType::NomalOnce);
}

void ClaimTasks() {
  const auto claimDiamonds = [](const auto& tasks) {
    for (const auto& task : tasks) {
      if (Claim(*task)) Player().AddDiamond(task->Data->Reward);
    }
  };
  claimDiamonds(Tasks().MainTaskInfos);
  claimDiamonds(Tasks().DailyTaskInfos);
  for (const auto& box : Tasks().SuperBoxTaskInfos) {
    if (Claim(*box)) Draw(LotteryType::BlueSoulStone, box->HeroCount());
  }
}

void ShopAndDraw() {
  for (const auto& offer : Client::Ins()->Shop->ShopInfos) {
    // The limit follows the purse: 2000 coins allow a price of 100, and once that is paid, 1900
    // allow 95.
    if (IsBargain(*offer) && offer->Pay()) offer->Buy();
  }
  for (const BagItemPtr& stack : Bag().FindItemsByType(BagItemType::Item)) stack->Use(stack->SoulStoneAmount());
  while (Player().UseDiamond(PrizeModule::NomalTenDiamond)) Draw(LotteryType::NomalTen);
}

}  // namespace Bot

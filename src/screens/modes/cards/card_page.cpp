/*
 * Shows the day's draw counters and prices, and turns taps into payments, videos, draws and super
 * box claims. The page keeps no counts of its own: Refresh reads them from the prize and task
 * modules, and the handlers that change those modules refresh the page afterwards. Paid draws go
 * through Pay and then Draw, while video rewards are handed to AfterVideo as plain functions. The
 * super box and the VIP box share one place, and the task module decides which of them is on show.
 */
#include "screens/modes/cards/card_page.h"

#include "client/audio/audio_manager.h"
#include "client/client.h"
#include "client/player/player_module.h"
#include "engine/ui/input.h"
#include "framework/util/ugui_grey.h"
#include "modes/cards/prize_module.h"
#include "modes/guides/guide_module.h"
#include "modes/tasks/task_module.h"
#include "screens/modes/cards/prize_page_board.h"

namespace UI {
namespace {

PrizeModule& Prize() { return *Client::Ins()->Prize; }
TaskModule& Tasks() { return *Client::Ins()->Task; }
bool Pay(int diamonds) { return Client::Ins()->Player->UseDiamond(diamonds); }

// The lottery runs before the board opens, so payment and limits must be settled by the caller.
// The soul stone claim passes its hero count as the amount; the other draws leave it at 1.
void Draw(LotteryType type, int amount = 1) {
  PrizePageBoard::Show(Prize().GetLotteryReward(Prize().Lottery(type, amount)));
  if (type != LotteryType::VipTen) AudioManager::PlaySfx("Audio/card");
}

// A result of 0 or less adds nothing, so a box that yields no diamonds leaves the balance alone.
void OpenDiamondBox() {
  if (const int diamonds = Prize().UseDiamondBox(); diamonds > 0) Client::Ins()->Player->AddDiamond(diamonds, true);
}

}  // namespace

void CardPage::Bind(Binder& bind) {
  bind.Field("txtDimaondCount", txtDimaondCount);
  bind.Field("txtLeftTimes", txtLeftTimes);
  bind.Field("txtUseVideoLeftTimes", txtUseVideoLeftTimes);
  bind.Field("txtOnceDiamond", txtOnceDiamond);
  bind.Field("txtTenDiamond", txtTenDiamond);
  bind.Field("txtVipCost", txtVipCost);
  bind.Field("txtSuperProgress", txtSuperProgress);
  bind.Field("txtSuperDiamond", txtSuperDiamond);
  bind.Field("txtDesc", txtDesc);
  bind.Field("goSuper", goSuper);
  bind.Field("goVip", goVip);
  bind.Field("goDiamond", goDiamond);
  bind.Field("goGetBox", goGetBox);
  bind.Field("AdsUIcon", adsUIcon);
  bind.Field("btnDiamondUp", btnDiamondUp);
  bind.Field("btnBoxUp", btnBoxUp);
  bind.Action("BtnGetDiamond", &CardPage::BtnGetDiamond);
  bind.Action("BtnVideoOnce", &CardPage::BtnVideoOnce);
  bind.Action("BtnOnce", &CardPage::BtnOnce);
  bind.Action("BtnTen", &CardPage::BtnTen);
  bind.Action("BtnVipBox", &CardPage::BtnVipBox);
  bind.Action("BtnForceCompleteTask", &CardPage::BtnForceCompleteTask);
  bind.Action("BtnGetSuperReward", &CardPage::BtnGetSuperReward);
  bind.Action("BtnShowRewards", &CardPage::BtnShowRewards);
}

// Without this, a page left open when the event fires would go on showing the old day's counts.
void CardPage::OnCreate() { PlayerModule::EventOnTomorrow.Register(this, &CardPage::Refresh); }

void CardPage::Refresh() {
  PrizeModule& prize = Prize();
  // Comes before the reads below, so that the labels and buttons show the state it leaves behind.
  prize.RefreshCardDiamond();
  // Clamping keeps the result between 0 and the limit: with a limit of 3, 5 uses show 0 left
  // rather than -2.
  const auto timesLeft = [](int limit, int used) {
    return LocalizedUtil::T("UI_CARDPAGE", limit - std::clamp(used, 0, limit));
  };
  txtDimaondCount->SetText(fmt::format("x{}", prize.NextBoxDiamonds()));
  txtLeftTimes->SetText(timesLeft(PrizeModule::TodayUseCardDiamondLimit, prize.UseCardDiamondTimes));
  txtUseVideoLeftTimes->SetText(timesLeft(PrizeModule::TodayUseVideoOnceLimit, prize.UseVideoOnceTimes));
  txtOnceDiamond->SetText(PrizeModule::NomalOnceDiamond);
  txtTenDiamond->SetText(PrizeModule::NomalTenDiamond);
  txtVipCost->SetText(PrizeModule::VipRewardBoxDiamond);
  UGUIGrey::SetBtnDisableGrey(*btnDiamondUp, prize.CanUseCardDiamond());
  UGUIGrey::SetBtnDisableGrey(*btnBoxUp, prize.CanUseVideoOnce());
  RefreshSuperBox();
  adsUIcon->SetActive(!Client::Ins()->Guide->IsGuiding());
}

// A null task means there is no super box to show, so the VIP box takes its place and the task's
// labels are left untouched.
void CardPage::RefreshSuperBox() {
  const SuperBoxTaskInfo* task = Tasks().GetShowSuperShowInfo();
  goSuper->SetActive(task != nullptr);
  goVip->SetActive(task == nullptr);
  if (!task) return;
  txtSuperProgress->SetText(
      LocalizedUtil::T("UI_CARDPAGE_1", Tasks().GetSuperTaskCompletedCount(), std::ssize(Tasks().SuperBoxTaskInfos)));
  txtSuperDiamond->SetText(task->ForceCost());
  txtDesc->SetText(task->Description());
  goDiamond->SetActive(!task->IsCompleted());
  goGetBox->SetActive(task->IsCompleted());
}

// The reward is a bare function pointer and so cannot capture the page; only the refresh is tied
// to it. Lambdas passed here must capture nothing.
void CardPage::AfterVideo(void (*reward)()) { video.Show(reward, {*this, &CardPage::Refresh}); }

void CardPage::BtnGetDiamond() {
  // While the shop guide is active the box opens with no video and no check of the daily limit.
  // This path has to refresh by itself, which AfterVideo does for the other.
  if (Client::Ins()->Guide->ShopGuide->IsActive) {
    OpenDiamondBox();
    Refresh();
  } else if (Prize().CanUseCardDiamond()) {
    AfterVideo(OpenDiamondBox);
  }
}

void CardPage::BtnVideoOnce() {
  if (!Prize().CanUseVideoOnce()) return;
  AfterVideo([] {
    // The use is counted only now, after the video, and the draw depends on that succeeding. The
    // check before the video merely spares the player one that could earn nothing.
    if (Prize().UseVideoOnce()) Draw(LotteryType::NomalOnce);
  });
}

// Every action ends by reading the day's counters and the super box afresh.
void CardPage::BtnOnce() {
  if (!Pay(PrizeModule::NomalOnceDiamond)) return;
  Draw(LotteryType::NomalOnce);
  Refresh();
}

void CardPage::BtnTen() {
  if (!Pay(PrizeModule::NomalTenDiamond)) return;
  Draw(LotteryType::NomalTen);
  Refresh();
}

void CardPage::BtnVipBox() {
  // Pay spends the diamonds, so it must stay last: the short circuit keeps a player who still has
  // super boxes to claim from being charged.
  if (!Tasks().IsSuperBoxInfoAllRewarded() || !Pay(PrizeModule::VipRewardBoxDiamond)) return;
  Draw(LotteryType::VipTen);
  Refresh();
}

void CardPage::BtnForceCompleteTask() {
  SuperBoxTaskInfo* task = Tasks().GetShowSuperShowInfo();
  if (!task || !task->ForceComplete()) return;
  Input::IgnoreRepeatOfTap();
  Refresh();
}

void CardPage::BtnGetSuperReward() {
  SuperBoxTaskInfo* task = Tasks().GetShowSuperShowInfo();
  if (!task) return;
  // The hero count is copied before the claim, so the callback does not have to read the task
  // afterwards.
  task->GetReward({*this, [heroes = task->HeroCount()](bool claimed) {
                     if (claimed) Draw(LotteryType::BlueSoulStone, heroes);
                   }});
  Refresh();
}

void CardPage::BtnShowRewards(int index) {
  // The index must be the number of a LotteryType value. The VIP entry shows the soul stone
  // rewards until every super box is claimed, the same condition that BtnVipBox sets for buying.
  auto type = static_cast<LotteryType>(index);
  if (type == LotteryType::VipTen && !Tasks().IsSuperBoxInfoAllRewarded()) type = LotteryType::BlueSoulStone;
  RewardHerosDialog::Show(Prize().GetShowRewards(type));
}

const ComponentType<CardPage> kCardPage("CardPage");

}  // namespace UI

/*
 * Opens the board for a draw, deals its heroes as cards and offers the exit when they have been
 * turned. Show passes the list to OnUIShowArgs, which creates the cards in shuffled order and
 * starts CardMove. Cards turn by a tap or one after another through QuickPrize, and each reports
 * back through CheckAllCardFlipdone. The rewards dialog is separate and just hands its list to a
 * scroller.
 */
#include "screens/modes/cards/prize_page_board.h"

#include "client/start/mod_menu.h"
#include "engine/core/random.h"
#include "framework/util/simple_scroller.h"
#include "screens/modes/cards/prize_reward_item.h"

namespace UI {
namespace {

// An index into posList, used for a lone card, so the list needs at least seven places even for a
// single draw.
constexpr size_t kMiddlePlace = 6;
constexpr float kDealInterval = 0.15f;
constexpr float kTurnInterval = 0.25f;

}  // namespace

void PrizePageBoard::Show(HeroList heroInfos) {
  ModMenu::Ins()->Overlay({"UI/AlphaBGBlock", "UI/PrizeBoard"}, PackArgs(std::move(heroInfos)));
}

HeroList PrizePageBoard::RandomList(const HeroList& list) {
  HeroList shuffled;
  for (const HeroPtr& hero : list) {
    // The upper bound is exclusive, so nothing is inserted at the end. From A, B, C: A stands
    // alone, B goes before it, and C lands at 0 or 1, giving C B A or B C A.
    shuffled.insert(shuffled.begin() + CosmeticRandom().Range(0, static_cast<int>(shuffled.size())), hero);
  }
  return shuffled;
}

void PrizePageBoard::Bind(Binder& bind) {
  bind.Field("posRow", posRow);
  bind.Field("posPath", posPath);
  bind.Field("aloneScale", aloneScale);
  bind.Field("POSList", posList);
  bind.Field("QuickPrizeBtn", quickPrizeBtn);
  bind.Field("ExitBtn", exitBtn);
  bind.Field("hint", hint);
  bind.Action("Quick_Prize", &PrizePageBoard::Quick_Prize);
}

void PrizePageBoard::OnUIShowArgs(HeroList heroInfos) {
  const Asset<Template> card = ModMenu::GetPrefab("UI/PrizeRewardItem");
  for (const HeroPtr& hero : RandomList(heroInfos)) {
    items.emplace_back(card->Instantiate(&*posRow).Require<PrizeRewardItem>())->Init(hero);
  }
  quickPrizeBtn->Object().SetActive(items.size() > 1);
  // Fresh cards are all unturned, so this matters for an empty list: all_of is then true and the
  // exit appears at once.
  CheckAllCardFlipdone();
  StartRoutine(CardMove());
}

Routine PrizePageBoard::CardMove() {
  for (size_t i = 0; i < items.size(); ++i) {
    const bool isAlone = items.size() == 1;
    items[i]->MoveCard(*posPath, *posList.at(isAlone ? kMiddlePlace : i), isAlone ? aloneScale : 1);
    // Shorter than a card's flight of 0.4 seconds, so flights overlap; the tenth card sets off
    // 1.35 seconds after the first.
    co_await Seconds(kDealInterval);
  }
}

void PrizePageBoard::Quick_Prize() {
  quickPrizeBtn->Interactable = false;
  StartRoutine(QuickPrize());
}

Routine PrizePageBoard::QuickPrize() {
  for (size_t i = 0; i < items.size(); ++i) {
    // Checked as each card's turn comes, so one the player has tapped meanwhile is passed over
    // without a wait.
    if (items[i]->IsFlip()) continue;
    items[i]->FlipItem(true);
    co_await Seconds(kTurnInterval);
  }
}

void PrizePageBoard::CheckAllCardFlipdone() {
  if (!std::ranges::all_of(items, &PrizeRewardItem::IsFlip)) return;
  exitBtn->SetActive(true);
  quickPrizeBtn->Object().SetActive(false);
  hint->SetActive(false);
}

void RewardHerosDialog::Bind(Binder& bind) { bind.Field("Scroller", scroller); }

void RewardHerosDialog::OnUIShowArgs(HeroList datas) { scroller->SetDatas(std::move(datas)); }

const ComponentType<PrizePageBoard> kPrizePageBoard("PrizePageBoard");
const ComponentType<RewardHerosDialog> kRewardHerosDialog("RewardHerosDialog");

}  // namespace UI

/*
 * Deals the reward cards and lets the player take one. Opening the dialog sends the cards from the
 * deck to their places; a click takes the reward of that index and turns all cards over, the
 * chosen one first. Cards and ListPveRewards are matched by index, so the list needs an entry for
 * each card. Closing the dialog ends the map.
 */
#include "screens/modes/pve/pve_reward_dialog.h"

#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "client/audio/audio_manager.h"
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/equipment/equip_info.h"
#include "engine/time/tween.h"
#include "modes/pve/pve_module.h"
#include "screens/main/cells/reward_item.h"

namespace UI {
namespace {

constexpr float kDealSeconds = 0.3f;
constexpr float kHalfTurnSeconds = 0.18f;
constexpr float kCardInterval = 0.08f;
constexpr float kSuspenseSeconds = 0.9f;  // Between the card that was taken and the others.

}  // namespace

void PVERewardCard::Bind(Binder& bind) {
  bind.Field("goCard", goCard);
  bind.Field("goBack", goBack);
  bind.Field("goTaken", goTaken);
  bind.Field("goMissed", goMissed);
  bind.Field("RewardItem", rewardItem);
  bind.Field("txtName", txtName);
}

void PVERewardCard::Deal(Vec3 deck, float delay) {
  goCard->SetPosition(deck);
  // A card's place is the origin of its parent, so the flight ends at local zero wherever the deck
  // stands.
  Tweens::LocalMove(*goCard, Vec3{0}, kDealSeconds).SetDelay(delay);
}

void PVERewardCard::TurnOver(const PVEReward& reward, float delay) {
  // A reward with a piece of equipment shows that piece. Otherwise it is an amount, and each type
  // but Coin is shown as diamonds.
  if (reward.EquipInfo) {
    rewardItem->SetEquip(reward.EquipInfo);
    txtName->SetText(reward.EquipInfo->Data->Name);
  } else {
    const BagModule& bag = *Client::Ins()->Bag;
    const bool isCoin = reward.RewardType == PVERewardType::Coin;
    const ItemAmount item = isCoin ? bag.GetCoinItem(reward.Num) : bag.GetDiamondItem(reward.Num);
    rewardItem->SetData(item);
    txtName->SetText(item.Data->Name);
  }
  // At 90 degrees the card is edge-on, so its sides can be swapped unseen. It then turns back to 0
  // instead of on to 180, which would show the face mirrored.
  Tweens::Sequence(*this)
      .AppendInterval(delay)
      .Append(Tweens::Rotate(*goCard, {0, 90, 0}, kHalfTurnSeconds))
      .AppendCallback([this, isTaken = reward.IsAlreadyGet] {
        // This runs after TurnOver has returned, so isTaken was copied instead of keeping the
        // reference to the reward.
        goBack->SetActive(false);
        (isTaken ? goTaken : goMissed)->SetActive(true);
      })
      .Append(Tweens::Rotate(*goCard, Vec3{0}, kHalfTurnSeconds));
}

void PVERewardDialog::Bind(Binder& bind) {
  bind.Field("Cards", cards);
  bind.Field("goDeck", goDeck);
  bind.Field("goContinue", goContinue);
  bind.Field("txtHint", txtHint);
  bind.Action("OnCardClick", &PVERewardDialog::OnCardClick);
}

void PVERewardDialog::OnUIShow(const UIArgs& /*args*/) {
  // The first three cards start after 0.3, 0.38 and 0.46 seconds, but all are put on the deck at
  // once.
  for (size_t i = 0; i < cards.size(); ++i) cards[i]->Deal(goDeck->Position(), kDealSeconds + i * kCardInterval);
  AudioManager::PlaySfx("Audio/card");
}

void PVERewardDialog::OnCardClick(int index) {
  PVEModule& challenges = *Client::Ins()->PVE;
  if (challenges.IsFlipped()) return;
  // Taken before the loop, since TurnOver reads IsAlreadyGet to mark a card as taken or missed.
  challenges.ListPveRewards.at(index).GetReward();
  for (int i = 0; i < std::ssize(cards); ++i) {
    // If card 0 is clicked, it turns at once, card 1 after 0.98 seconds and card 2 after 1.06.
    cards[i]->TurnOver(challenges.ListPveRewards.at(i), i == index ? 0 : kSuspenseSeconds + i * kCardInterval);
  }
  txtHint->SetText(LocalizedUtil::T("UI_PVEREWARDDIALOG_TAKEN"));
  goContinue->SetActive(true);
  AudioManager::PlaySfx("Audio/reward");
}

void PVERewardDialog::OnUIClosed() { GameManager::GameInfo()->OnMapEnd(); }

const ComponentType<PVERewardCard> kPVERewardCard("PVERewardCard");
const ComponentType<PVERewardDialog> kPVERewardDialog("PVERewardDialog");

}  // namespace UI

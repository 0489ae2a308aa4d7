/*
 * Runs one card from its deal to its reveal. Init fills in the face and picks the frame to flash,
 * MoveCard flies the card to its place and then lets it be tapped, and FlipItem turns it and calls
 * Reveal halfway. The isFlip flag ties these together, since a quick turn can start while the card
 * is still in flight.
 */
#include "screens/modes/cards/prize_reward_item.h"

#include "client/audio/audio_manager.h"
#include "client/heroes/hero_info.h"
#include "engine/time/tween.h"
#include "screens/main/cells/hero_item.h"
#include "screens/modes/cards/prize_page_board.h"

namespace UI {
namespace {

constexpr float kFlashSeconds = 0.3f;
constexpr int kFlashLoops = 3;

}  // namespace

void PrizeRewardItem::Bind(Binder& bind) {
  bind.Field("HeroItem", heroItem);
  bind.Field("imgCard", imgCard);
  bind.Field("FrameBlue", frameBlue);
  bind.Field("FramePurple", framePurple);
  bind.Field("FrameRed", frameRed);
  bind.Field("card", card);
  bind.Field("BG", back);
  bind.Field("burst", burst);
  bind.Field("herosName", herosName);
  bind.Field("button", button);
  bind.Action("FlipItem", &PrizeRewardItem::FlipItem);
}

void PrizeRewardItem::Init(const HeroPtr& hero) {
  heroItem->SetUIDisplay(hero->Data->ID, hero->Grade, hero->Data->AttributeType);
  herosName->SetText(hero->Data->Name);
  // The grade's number is part of the sprite name, so renumbering GradeType would change which
  // frame is loaded.
  imgCard->SetSprite(fmt::format("UI/CardFrame{}", static_cast<int>(hero->Grade)));
  // Any other grade leaves flash null, and Reveal then skips both the flash and its sound.
  if (hero->Grade == GradeType::Blue) flash = frameBlue;
  if (hero->Grade == GradeType::Purple) flash = framePurple;
  if (hero->Grade == GradeType::Orange) flash = frameRed;
}

void PrizeRewardItem::MoveCard(const SceneObject& path, const SceneObject& place, float scale) {
  Tweens::Sequence(*this)
      .Append(Tweens::Move(Object(), path.Position(), 0.15f))
      .Append(Tweens::Move(Object(), place.Position(), 0.25f).SetEase(Ease::InQuad))
      .Join(Tweens::Scale(Object(), Vec3{scale}, 0.25f))
      .AppendCallback([this] { button->Interactable = !isFlip; });
}

void PrizeRewardItem::FlipItem(bool isTen) {
  // The flag is set as the turn starts, not when it ends, so a second call does nothing and IsFlip
  // is true well before the face shows.
  if (std::exchange(isFlip, true)) return;
  button->Interactable = false;
  // Reveal comes after 0.5 + 0.25 = 0.75 seconds, and the whole turn takes 1.45.
  Tweens::Sequence(*this)
      .Append(Tweens::Rotate(*card, {0, 180, 0}, 0.5f))
      .Append(Tweens::Rotate(*card, {0, 90, 0}, 0.25f))
      .AppendCallback([this, isTen] { Reveal(isTen); })
      .Append(Tweens::Rotate(*card, Vec3{0}, 0.7f));
}

// The card is edge-on at this moment.
void PrizeRewardItem::Reveal(bool isQuick) {
  back->SetActive(false);
  burst->SetActive(true);
  // A blue card flashes silently when tapped and not at all in a quick turn; purple and orange
  // flash with sound either way.
  if (flash && !(isQuick && flash == frameBlue)) {
    flash->Object().SetActive(true);
    Tweens::Field(*flash, flash->Color.a, 1, kFlashSeconds).SetLoops(kFlashLoops, LoopType::Yoyo);
    if (flash != frameBlue) AudioManager::PlaySfx("Audio/reward");
  }
  if (const auto board = PrizePageBoard::Ins()) board->CheckAllCardFlipdone();
}

const ComponentType<PrizeRewardItem> kPrizeRewardItem("PrizeRewardItem");

}  // namespace UI

/*
 * Ties a card to a figure in the fight. SetData subscribes to the figure's skill, OnUpdate reads
 * its health each frame until it dies, and SkillUse plays the flash, raising the canvas for its
 * length. Disabling the card ends the subscription, and only another SetData renews it.
 */
#include "screens/main/cells/hero_card_item.h"

#include "battle/figures/components.h"
#include "client/heroes/hero_info.h"
#include "engine/ui/canvas.h"
#include "framework/util/ugui_grey.h"

namespace UI {
namespace {

constexpr int kFlashOrder = 10;  // In front of the other cards, and still behind any dialog.
constexpr float kTurnSeconds = 0.2f;
constexpr float kHoldSeconds = 0.6f;

}  // namespace

void HeroCardItem::Bind(Binder& bind) {
  bind.Field("HeroItem", heroItem);
  bind.Field("hpSlider", hpSlider);
  bind.Field("imgFrame", imgFrame);
  bind.Field("goEffect", goEffect);
  bind.Field("imgGray", imgGray);
  bind.Field("txtName", txtName);
  bind.Field("canvas", canvas);
  // The order set in the layout is kept as the card's resting place, to which it returns after a
  // flash.
  sortOrder = canvas->Above();
}

void HeroCardItem::SetData(Game::Character& figure) {
  // This must come before `character` is replaced, or the former figure's casts would go on
  // flashing this card.
  StopListening();
  canvas->SetAbove(sortOrder);
  character = figure;
  figure.skill->OnSkillUse.Add(*this, [this](Game::Skill&) { SkillUse(); });
  RefreshData();
}

void HeroCardItem::RefreshData() {
  const HeroPtr& hero = character->HeroInfo;
  goEffect->SetActive(false);
  heroItem->SetData(hero);
  txtName->SetText(hero->Data->Name);
  imgFrame->SetSprite(Format("UI/CardFrame{0}", hero->Grade));
}

void HeroCardItem::OnUpdate() {
  if (!character || !isAlive) return;
  const Game::CharacterHealth& health = *character->health;
  // The state is read before the bar is drawn, so the frame of death empties the bar and greys the
  // card once; after that the check above ends the updates. Alive, 150 of 200 fills 0.75.
  isAlive = health.IsAlive();
  hpSlider->FillAmount = isAlive ? static_cast<float>(health.HP) / static_cast<float>(health.MaxHP) : 0;
  if (!isAlive) UGUIGrey::SetGreyMaterailAll(*imgGray, true);
}

void HeroCardItem::StopListening() {
  if (character) character->skill->OnSkillUse.Remove(*this);
}

void HeroCardItem::SkillUse() {
  canvas->SetAbove(kFlashOrder);
  // A cast during a flash starts it over. Left running, the old sequence would hide the effect and
  // lower the card in the middle of the new one.
  sequence.Kill();
  goEffect->SetActive(true);
  SceneObject& card = Object();
  const Tween turn = Tweens::Sequence(*this)
                         .Append(Tweens::Rotate(card, {0, 90, 0}, kTurnSeconds))
                         .Append(Tweens::Rotate(card, Vec3{0}, kTurnSeconds));
  // The card grows during the 0.4 seconds of the turn, holds for 0.6, loses the effect at 1.0 and
  // has shrunk by 1.2. Only then does it drop back among the others, so it is never covered while
  // enlarged.
  sequence = Tweens::Sequence(*this)
                 .Append(turn)
                 .Join(Tweens::Scale(card, Vec3{FlashScale}, 2 * kTurnSeconds))
                 .AppendInterval(kHoldSeconds)
                 .AppendCallback([this] { goEffect->SetActive(false); })
                 .Append(Tweens::Scale(card, Vec3{1}, kTurnSeconds))
                 .AppendCallback([this] { canvas->SetAbove(sortOrder); });
}

const ComponentType<HeroCardItem> kHeroCardItem("HeroCardItem");

}  // namespace UI

/*
 * Ties a pooled figure to its components and passes the stages of its use on to them. BeginLife
 * wipes what the last use left, ApplyAttr then hands a hero's record round in two passes, and the
 * crowd code shifts and scales the body through the drawing setters, while the position by the
 * rules stays with the object itself.
 */
#include "battle/figures/character.h"

#include "battle/figures/components.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "battle/hud/hud_bar.h"
#include "battle/skills/skill_affect_base.h"
#include "client/heroes/hero_info.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/binder.h"

namespace Game {

void Character::Bind(Binder& bind) {
  bind.Field("body", body);
  move = Object().Require<CharacterMove>();
  ai = Object().Require<CharacterAi>();
  health = Object().Require<CharacterHealth>();
  attack = Object().Require<CharacterAttack>();
  state = Object().Require<CharacterState>();
  skill = Object().Require<CharacterSkill>();
  animation = Object().Require<CharacterAnimation>();
}

void Character::BeginLife() {
  SkillAffectBuffs.clear();
  CrowdOffset = Vec2{0};
  SetDrawnOffset(Vec2{0});
  SetDrawnScale(1);
  for (const auto& component : CharacterComs) component->OnBeginLife();
}

void Character::ApplyAttr(HeroPtr heroInfo, bool applyIntensity, bool isCalcAttr,
                          const std::function<void()>& onApplyDone) {
  HeroInfo = std::move(heroInfo);
  if (isCalcAttr) HeroInfo->CalcAttr();
  // Two passes, so that each component has taken the record before the first one finishes.
  // `onApplyDone` runs between them.
  for (const auto& component : CharacterComs) component->OnApplyHeroInfo(HeroInfo, applyIntensity);
  if (onApplyDone) onApplyDone();
  for (const auto& component : CharacterComs) component->OnFinishApplyHeroInfo();
}

void Character::SetAttr(const Attr& attr, const ExtraAttr& extraAttr) {
  HeroInfo->SetAttr(attr, extraAttr);
  // No CalcAttr here, as it would run after the given values were written.
  ApplyAttr(HeroInfo, true, false);
}

void Character::SetComponentsActive(bool isActive) {
  for (const auto& component : CharacterComs) component->IsActive = isActive;
}

void Character::AddBuff(SkillAffectBase& buff) { SkillAffectBuffs.push_back(buff); }

GameTeam& Character::OppositeTeam() const {
  // Needs a battle in progress. A figure that is not on MyTeam gets MyTeam back.
  const Handle<GameInfoBase> battle = GameManager::GameInfo();
  return MyTeam == &battle->MyTeam ? battle->EnemyTeam : battle->MyTeam;
}

void Character::SetDrawnScale(float scale) {
  if (scale == DrawnScale()) return;
  body->SetLocalScale({scale, scale, 1});
  // Comes after the body is scaled, because HeadHeight multiplies by DrawnScale.
  if (HUDBar* bar = health->HudBar()) bar->SetHeight(animation->HeadHeight());
}

void Character::SetSpriteOrderIndex(int index) { animation->animatiorController->SortingOrder = index; }

const ComponentType<Character> kCharacter("Character");

}  // namespace Game

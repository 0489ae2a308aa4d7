/*
 * Carries a figure from its record through blows and cures to its death. Applying a record fills
 * the hit points and makes sure there is a bar; Damage and RealDamage then lower HP, show the hit
 * and call Death when nothing is left. Death sends the figure out through Despawn, where
 * LeaveFight stops its components and gives the bar back, and then tells the listeners. These
 * steps share hasLeft, which keeps one life from leaving the fight twice.
 */
#include "battle/figures/character_health.h"

#include "battle/battle_assets.h"
#include "battle/clutter.h"
#include "battle/figures/components.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "battle/hud/hud_bar.h"
#include "battle/hud/hud_text.h"
#include "client/audio/audio_manager.h"
#include "client/heroes/game_module.h"
#include "client/heroes/hero_info.h"
#include "client/util/saturate.h"
#include "client/util/utility.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/binder.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Game {
namespace {

constexpr int kIdleHitsToKill = 6;
constexpr float kFlashTime = 0.1f;  // Each way.
constexpr Vec3 kHitOffset{0.5f};
constexpr float kHitScatter = 0.2f;

using TemplateField = Asset<Template> BattleAssets::*;

// By the striker's ProfessionType.
constexpr TemplateField kHitEffects[] = {&BattleAssets::goEffHit2, &BattleAssets::goEffHit3, &BattleAssets::goEffHit4,
                                         &BattleAssets::goEffHit5, &BattleAssets::goEffHit6};
// By DamageType.
constexpr TemplateField kNumbers[] = {&BattleAssets::goHUDText_Normal, &BattleAssets::goHUDText_Critical,
                                      &BattleAssets::goHUDText_Miss, &BattleAssets::goHUDText_Cure};

template <class Enum, size_t kCount>
const Asset<Template>& Choose(const TemplateField (&table)[kCount], Enum key, TemplateField otherwise) {
  const auto index = static_cast<size_t>(key);
  return BattleAssets::Get().*(index < kCount ? table[index] : otherwise);
}

// Arena rivals have the professions of heroes, so the side decides.
const Asset<Template>& BarOf(ProfessionType profession, bool isOnPlayersSide) {
  const BattleAssets& assets = BattleAssets::Get();
  if (profession == ProfessionType::Boss) return assets.goBossHUDBar;
  return isOnPlayersSide ? assets.goHeroHUDBar : assets.goEnemyHUDBar;
}

}  // namespace

void CharacterHealth::Bind(Binder& bind) { bind.Field("flashColor", flashColor); }

void CharacterHealth::OnCreate() {
  CharacterCom::OnCreate();
  sprBodyColor = c->animation->animatiorController->Color;
}

// A reused figure may still have hasLeft set, which would make its next Death return at once, or
// be half way through a flash, whose tween would go on writing the colour.
void CharacterHealth::OnBeginLife() {
  hasLeft = false;
  flash.Kill();
  c->animation->animatiorController->Color = sprBodyColor;
}

void CharacterHealth::OnApplyHeroInfo(const HeroPtr& heroInfo, bool /*applyIntensity*/) {
  Info = heroInfo;
  HP = MaxHP = Info->NowAttr.HP;
  P_Armor = Info->NowAttr.P_Armor;
  M_Armor = Info->NowAttr.M_Armor;
  Dodge = Info->ExtraAttr.Dodge;
  DamageReduction = Info->NowAttr.DamageReduction;
  // LeaveFight gives the bar away at the end of a life, so the next life needs a new one. A record
  // applied again within a life finds the bar and only fills it in anew.
  if (!hudBar) SpawnHUDBar();
  hudBar->Init(c->Body(), Info->Level, HPFraction(), Info->Data->Name);
  if (!std::exchange(hearsChanges, true)) GameModule::HeroInfoChanged.Register(this, &CharacterHealth::OnHeroChanged);
}

// A hero raised on its board shows its new level over its head at once, not at its next fight.
void CharacterHealth::OnHeroChanged(const HeroChange& change) {
  if (change.Hero == Info && hudBar) hudBar->SetLevel(Info->Level);
}

void CharacterHealth::SpawnHUDBar() {
  hudBar = HUDWidget::Spawn(BarOf(Info->Data->ProfessionType, IsHero())).Require<HUDBar>();
  hudBar->SetHeight(c->animation->HeadHeight());
}

void CharacterHealth::RefreshHUDBar() {
  if (hudBar) hudBar->TargetHpFillAmount = HPFraction();
}

bool CharacterHealth::IsHero() const {
  const GameInfoBase* battle = GameManager::GameInfo();
  return battle && battle->MyTeam.IsTeammate(*c);
}

bool CharacterHealth::IsPhysicAttack() const { return Info->Data->AttackType == AttackType::Physical; }
float CharacterHealth::HPFraction() const { return MaxHP > 0 ? static_cast<float>(HP) / MaxHP : 0; }
HUDBar* CharacterHealth::HudBar() const { return hudBar.Get(); }

void CharacterHealth::Damage(Character& maker) {
  if (!IsAlive()) return;
  const int damage = DamageHelper::DamageCalc(maker, *c, maker.attack->Attack, true, true, true);
  // Invincibility passes on 0 instead of returning, so the blow still sounds, flashes and shows
  // its effect.
  RealDamage(maker, GameManager::GameInfo()->Invincible ? 0 : damage);
}

void CharacterHealth::RealDamage(Character& maker, int realDamge) {
  if (!IsAlive()) return;
  // Replaces the amount altogether: an enemy with 600 MaxHP loses 100 to any blow, and a hero
  // loses 0 but still shows the hit.
  if (GameManager::Ins()->Mode == GameMode::Normal) realDamge = IsHero() ? 0 : MaxHP / kIdleHitsToKill;
  // The subtraction is done in 64 bits, where no int amount can overflow it.
  HP = Saturate(int64_t{HP} - realDamge);
  // Comes before Death, which gives away the bar that this refreshes.
  MiscEff(maker);
  if (HP <= 0) Death();
}

void CharacterHealth::Cure(int hp) {
  if (!IsAlive()) return;
  HP = std::min(SaturatedSum(HP, hp), MaxHP);
  RefreshHUDBar();
  // The number is the cure as given, not what the cap let through: 30 on a figure at 90 of 100
  // adds 10 and shows 30.
  ShowDamageHUD(DamageType::Cure, hp);
}

void CharacterHealth::MiscEff(Character& maker) {
  UI::AudioManager::PlaySfx(Utility::audio_Hit);
  SpawnHitEff(maker);
  RefreshHUDBar();
}

void CharacterHealth::SpawnHitEff(Character& maker) {
  // Blows that land within the 0.2 seconds of a flash do not restart it. The limit on effects
  // below leaves the flash alone.
  if (!flash.IsRunning()) Flash();
  if (!HasRoomForEffect()) return;
  const auto& effect = Choose(kHitEffects, maker.HeroInfo->Data->ProfessionType, &BattleAssets::goEffHit1);
  const Vec3 scatter = Random().InsideUnitSphere() * kHitScatter;
  GameManager::Ins()->EffectPool->Spawn(effect, c->DrawnPosition() + kHitOffset + scatter);
}

void CharacterHealth::Flash() {
  Skeleton& body = *c->animation->animatiorController;
  flash = Tweens::Sequence(body)
              .Append(Tweens::Field(body, body.Color, flashColor, kFlashTime))
              .Append(Tweens::Field(body, body.Color, sprBodyColor, kFlashTime));
}

void CharacterHealth::ShowDamageHUD(DamageType damageType, int damage) {
  SpawnHUDText(Choose(kNumbers, damageType, &BattleAssets::goHUDText_Normal),
               damageType == DamageType::Dodge ? "MISS" : std::to_string(damage));
}

void CharacterHealth::SpawnHUDText(const Asset<Template>& goHUD, const std::string& str) {
  if (HasRoomForHUDText()) HUDWidget::Spawn(goHUD).Require<HUDText>().Init(c->Body(), str);
}

void CharacterHealth::Death() {
  if (hasLeft) return;
  // The clock in GameInfoBase::OnUpdate calls Death on heroes that still have health, so HP is
  // cleared here too.
  HP = 0;
  Despawn(true);
  // Comes last, since a listener may end the battle and put this same figure into the next one.
  OnDeath.Invoke(*c);
}

// A second call with the animation does nothing. A second call without it skips LeaveFight but
// returns the figure to the pool at once, even if its death animation has not finished.
void CharacterHealth::Despawn(bool isShowAnimation) {
  const Handle<Pool> pool = GameManager::Ins()->HerosPool;
  if (!pool->IsSpawned(Object())) return;
  const bool wasFighting = !std::exchange(hasLeft, true);
  if (wasFighting) LeaveFight();
  if (!isShowAnimation) {
    pool->Despawn(Object());
  } else if (wasFighting) {
    c->animation->Die([this, pool] { pool->Despawn(Object()); });
  }
}

void CharacterHealth::LeaveFight() {
  c->move->StopMove();
  c->attack->StopAttack();
  c->ai->StopSerachTarget();
  c->SetComponentsActive(false);
  if (hudBar) {
    GameManager::Ins()->HUDPool->Despawn(std::exchange(hudBar, nullptr)->Object());
  } else {
    Log::Info("{} HUD Bar 已经被回收了吗？？？", c->HeroInfo->Data->Name);
  }
}

void CharacterHealth::Relive() {
  GameManager::Ins()->HerosPool->Reclaim(Object());
  c->BeginLife();
  c->ApplyAttr(c->HeroInfo, true, true);
  Object().SetActive(true);
}

const ComponentType<CharacterHealth> kCharacterHealth("CharacterHealth");

}  // namespace Game

/*
 * Turns an attack value into damage. DamageCalc rolls for a hit, then for a critical strike, and
 * otherwise sends the attack through armour; both kinds of strike then pass through Reduced and
 * end in Shown, which displays the number on request.
 */
#include "battle/skills/damage_helper.h"

#include "battle/figures/character_attack.h"
#include "battle/figures/character_health.h"
#include "client/heroes/hero_info.h"
#include "client/util/saturate.h"
#include "engine/core/random.h"

namespace Game::DamageHelper {
namespace {

constexpr int kPercent = 100;
constexpr float kHitChancePerLevel = 0.05f;
constexpr float kCriticalFactor = 1.5f;

// From 0 to 100, both included.
int Roll() { return Random().Range(0, kPercent + 1); }

// In percent, and not limited to 0 to 100. At equal levels, Hit 944 below Dodge gives 50, so rolls
// from 51 to 100 miss.
int HitChance(const Character& maker, const Character& target) {
  const auto levels = static_cast<float>(maker.HeroInfo->Level - target.HeroInfo->Level);
  const auto ratings = static_cast<float>(int64_t{maker.attack->Hit} - target.health->Dodge);
  return FloorToInt((levels * kHitChancePerLevel + 1 + ratings / kFullRating) * kPercent);
}

int ThroughArmor(const Character& maker, const Character& target, int attack) {
  // Without this, zero attack against zero armour would divide 0 by 0.
  if (attack == 0) return 0;
  const float armor = maker.health->IsPhysicAttack() ? target.health->P_Armor : target.health->M_Armor;
  // Attack 100 against armour 300 gives 10000 / 400 = 25. The square is taken in 64 bits, as it
  // can exceed an int.
  return CeilToInt(static_cast<float>(int64_t{attack} * attack) / (armor + attack));
}

int Reduced(const Character& maker, const Character& target, int damage) {
  for (const float share :
       {target.health->DamageReduction / kPercent, maker.HeroInfo->WhoisyourDadddy(*target.HeroInfo)}) {
    // The second share is taken from what the first one left: 200 with shares of 0.25 and 0.5
    // becomes 150, then 75.
    damage = Saturate(int64_t{damage} - FloorToInt(share * damage));
  }
  return damage;
}

int Shown(const Character& target, DamageType type, int damage, bool isShowHUD) {
  if (isShowHUD) target.health->ShowDamageHUD(type, damage);
  return damage;
}

}  // namespace

int DamageCalc(const Character& maker, const Character& target, int attack, bool isDedog, bool isCritical,
               bool isShowHUD) {
  // Each roll is drawn whether or not it counts.
  const int hitRoll = Roll();
  if ((isDedog ? hitRoll : 0) > HitChance(maker, target)) return Shown(target, DamageType::Dodge, 0, isShowHUD);
  const int criticalChance = FloorToInt(maker.attack->Critical / kFullRating * kPercent);
  // The roll comes before isCritical because && would otherwise skip the draw. Critical 472 gives
  // a chance of 25, which rolls from 0 to 25 meet.
  if (Roll() <= criticalChance && isCritical) return DamageCalcMustCritical(maker, target, attack, isShowHUD);
  return Shown(target, DamageType::Normal, Reduced(maker, target, ThroughArmor(maker, target, attack)), isShowHUD);
}

int DamageCalcMustCritical(const Character& maker, const Character& target, int attack, bool isShowHUD) {
  // CriticalDamage adds to the base factor: 944 gives 0.5 + 1.5, so attack 100 deals 200 before
  // reductions.
  const int damage = FloorToInt((maker.attack->CriticalDamage / kFullRating + kCriticalFactor) * attack);
  return Shown(target, DamageType::Critical, Reduced(maker, target, damage), isShowHUD);
}

}  // namespace Game::DamageHelper

// A figure's hit points and defences: it takes blows and cures, shows them, dies, and goes back to the pool.
#pragma once

#include <string>

#include "battle/figures/character_com.h"
#include "battle/skills/damage_helper.h"
#include "engine/assets/resources.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/time/tween.h"

namespace Engine {
class Template;
}

namespace GameClient {
struct HeroChange;
}

namespace Game {

class HUDBar;

class CharacterHealth : public CharacterCom {
 public:
  void Bind(Binder& bind) override;
  void OnBeginLife() override;
  void OnApplyHeroInfo(const HeroPtr& heroInfo, bool applyIntensity) override;

  // A figure that is switched off is not alive, whatever its HP.
  bool IsAlive() const { return HP > 0 && c->IsRunning(); }
  bool IsHero() const;
  bool IsPhysicAttack() const;
  // HP / MaxHP; 0 before a record has been applied.
  float HPFraction() const;
  // Null while the figure has no bar.
  HUDBar* HudBar() const;

  // These three do nothing to the dead. In the idle battle a hit costs a hero nothing and an enemy a sixth of its
  // health, whatever its size.

  // A normal strike, through the damage formula.
  void Damage(Character& maker);
  // A fixed amount from a skill; it shows no number and ignores invincibility.
  void RealDamage(Character& maker, int realDamge);
  void Cure(int hp);

  void ShowDamageHUD(DamageType damageType, int damage);
  void SpawnHUDText(const Asset<Template>& goHUD, const std::string& str);

  // Happens at most once in a life.
  void Death();
  // Leaves the fight and returns to the pool, at once or after the death animation. Safe to repeat.
  void Despawn(bool isShowAnimation);
  // Begins a new life at full health where the figure stands, taking it back from the pool if it has gone there.
  void Relive();

  int HP = 0;
  int MaxHP = 0;
  float P_Armor = 0;
  float M_Armor = 0;
  int Dodge = 0;
  float DamageReduction = 0;
  HeroPtr Info;
  Event<Character&> OnDeath;

 private:
  void OnCreate() override;
  void MiscEff(Character& maker);
  void SpawnHitEff(Character& maker);
  void Flash();
  void SpawnHUDBar();
  void RefreshHUDBar();
  void LeaveFight();
  void OnHeroChanged(const GameClient::HeroChange& change);

  Handle<HUDBar> hudBar;
  Color sprBodyColor;
  Color flashColor{1, 0, 0, 1};
  Tween flash;
  bool hasLeft = false;
  bool hearsChanges = false;
};

}  // namespace Game

/*
 * Gathers the templates for battle texts, health bars and effects in one struct that is built once
 * a run. Battles share it through Get and can only read it.
 */
#include "battle/battle_assets.h"

#include "engine/core/per_run.h"
#include "framework/resources/u_resources.h"

namespace Game {

// The reference belongs to the current run, so it must not be kept for the next one.
const BattleAssets& BattleAssets::Get() { return PerRun<BattleAssets>(); }

// PerRun passes no arguments, so this constructor must go on taking none. Members are built in the
// order the struct declares them; a new template needs a field there and its path at the same
// position here.
BattleAssets::BattleAssets()
    : goHUDText_Normal(UResources::Require<Template>("HUD/HUDText_Normal")),
      goHUDText_Critical(UResources::Require<Template>("HUD/HUDText_Critical")),
      goHUDText_Cure(UResources::Require<Template>("HUD/HUDText_Cure")),
      goHUDText_Miss(UResources::Require<Template>("HUD/HUDText_Miss")),
      goHUDText_Attr(UResources::Require<Template>("HUD/HUDText_Attr")),
      goHUDText_Skill(UResources::Require<Template>("HUD/HUDText_Skill")),
      goHeroHUDBar(UResources::Require<Template>("HUD/HeroHUD")),
      goBossHUDBar(UResources::Require<Template>("HUD/BossHUD")),
      goEnemyHUDBar(UResources::Require<Template>("HUD/EnemyHUD")),
      goEffHit1(UResources::Require<Template>("Effect/Hit1")),
      goEffHit2(UResources::Require<Template>("Effect/Hit2")),
      goEffHit3(UResources::Require<Template>("Effect/Hit3")),
      goEffHit4(UResources::Require<Template>("Effect/Hit4")),
      goEffHit5(UResources::Require<Template>("Effect/Hit5")),
      goEffHit6(UResources::Require<Template>("Effect/Hit6")),
      goEffBorn(UResources::Require<Template>("Effect/Born")) {}

}  // namespace Game

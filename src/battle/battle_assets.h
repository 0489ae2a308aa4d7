// The templates that every battle uses, loaded once a run.
#pragma once

#include "client/namespaces.h"
#include "engine/assets/template.h"

namespace Game {

struct BattleAssets {
  static const BattleAssets& Get();
  BattleAssets();

  Asset<Template> goHUDText_Normal, goHUDText_Critical, goHUDText_Cure, goHUDText_Miss, goHUDText_Attr, goHUDText_Skill;
  Asset<Template> goHeroHUDBar, goBossHUDBar, goEnemyHUDBar;
  Asset<Template> goEffHit1, goEffHit2, goEffHit3, goEffHit4, goEffHit5, goEffHit6, goEffBorn;
};

}  // namespace Game

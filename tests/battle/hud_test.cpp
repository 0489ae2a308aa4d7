/*
 * Plays a new game and checks that a health bar keeps over its figure's head and that a damage
 * text appears at its proper size and then goes away.
 */
#include "battle/figures/components.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "battle/hud/hud_bar.h"
#include "battle/hud/hud_text.h"
#include "client/start/mod_menu.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "support/scenario_test.h"

namespace Game {
namespace {

using BattleHudTest = Drive::ScenarioTest;

TEST_F(BattleHudTest, InANewGameBarsKeepOverTheirFiguresAndNumbersComeAndGo) {
  Play("wait 20");
  const Character& hero = *GameManager::GameInfo()->MyTeam.Members().front();
  const Vec2 head = Camera::Main()->WorldToScreenPoint(hero.DrawnPosition() + Vec3{0, hero.animation->HeadHeight(), 0});
  const Vec2 bar = Camera::Showing(Layer::UI)->WorldToScreenPoint(hero.health->HudBar()->Object().Position());
  // The figure and its bar are seen by different cameras, so they can be compared only as points
  // on the screen.
  EXPECT_LT(Length(bar - head), 0.5f);

  hero.health->ShowDamageHUD(DamageType::Dodge, 0);
  const LifeHandle<HUDText> miss = UI::ModMenu::Ins()->goHUDRoot->GetComponentsInChildren<HUDText>().back();
  Play("wait 0.5");
  const Text& label = *miss->Object().GetComponentInChildren<Text>();
  EXPECT_EQ(label.Value(), "MISS");
  EXPECT_EQ(label.Color.a, 1);
  EXPECT_NEAR(label.Object().WorldScale().x * kCanvasUnitsPerWorldUnit, 1, 0.1f);
  Play("wait 0.5");
  // A second after it was shown the text is gone, and the handle tells so without touching the
  // dead object.
  EXPECT_FALSE(miss);
}

}  // namespace
}  // namespace Game

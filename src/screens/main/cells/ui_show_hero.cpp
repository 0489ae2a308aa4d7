/*
 * Borrows a battle figure from the game manager and gives it back when another hero is shown or
 * the component is disabled. While it is held, each late update moves it to `showPos` again and
 * renews its sorting, so it follows a screen that moves or changes its order. A click plays one
 * attack.
 */
#include "screens/main/cells/ui_show_hero.h"

#include "battle/figures/components.h"
#include "battle/game_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/binder.h"
#include "engine/ui/canvas.h"

namespace UI {

void UIShowHero::Bind(Binder& bind) {
  bind.Field("showPos", showPos);
  bind.Field("figureScale", figureScale);
  bind.Action("OnCharacterClick", &UIShowHero::OnCharacterClick);
}

void UIShowHero::ShowCharacter(const HeroPtr& hero) {
  DespawnCharacter();
  showCharacter = Game::GameManager::Ins()->SpawnBattleTeamCharacter(hero, 0);
  SceneObject& figure = showCharacter->Object();
  // Multiplies the scale that the figure came with and leaves its depth alone: at the default 2, a
  // figure of scale 1 becomes 2, 2, 1.
  figure.SetLocalScale(figure.LocalScale() * Vec3{figureScale, figureScale, 1});
  KeepInPlace();
}

void UIShowHero::DespawnCharacter() {
  // With no manager, or with a figure that is already inactive, nothing is handed back and just
  // the handle is dropped.
  const auto director = Game::GameManager::Existing();
  if (director && showCharacter && showCharacter->Object().IsActive()) {
    director->DespawnBattleTeamCharacter(*showCharacter);
  }
  showCharacter = nullptr;
}

bool UIShowHero::HasCharacter() const { return showCharacter != nullptr; }

void UIShowHero::OnCharacterClick() {
  if (showCharacter) showCharacter->animation->DoAttackOnce();
}

// The figure belongs to a pool and not to the screen, whose place and order change with the window and the stack.
void UIShowHero::KeepInPlace() {
  if (!showCharacter) return;
  // The animator's object marks the feet, which may lie away from the figure's root. The root
  // therefore moves by the gap: feet at x 3 and a place at x 5 move it by 2.
  const Vec3 feet = showCharacter->animation->animatiorController->Object().Position();
  showCharacter->Object().Translate(showPos->Position() - feet);
  if (const Canvas* canvas = Canvas::Around(Object())) {
    showCharacter->animation->SetSorting(canvas->SortingLayer, canvas->SortingOrder + 1);
  }
}

const ComponentType<UIShowHero> kUIShowHero("UIShowHero");

}  // namespace UI

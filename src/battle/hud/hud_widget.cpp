/*
 * Moves pooled widgets from HUDPool into the UI and back. The roots are looked up on every call,
 * since the menu or the tip module may not exist, and a null root leaves the parent as it is.
 */
#include "battle/hud/hud_widget.h"

#include "battle/game_manager.h"
#include "client/start/mod_menu.h"
#include "client/tips/mod_tip.h"

namespace Game {
namespace {

SceneObject* HUDRoot() { return UI::ModMenu::Ins() ? UI::ModMenu::Ins()->goHUDRoot.Get() : nullptr; }

}  // namespace

SceneObject& HUDWidget::Spawn(const Asset<Template>& prefab) {
  return GameManager::Ins()->HUDPool->Spawn(prefab, Vec3{0}, Vec3{0}, HUDRoot());
}

void HUDWidget::JoinHUD() { Join(HUDRoot()); }
void HUDWidget::JoinTips() { Join(UI::ModTip::Ins() ? &UI::ModTip::Ins()->Object() : nullptr); }

void HUDWidget::Join(SceneObject* root) {
  if (root) Object().SetParent(root);
  // Set after the move, because a local scale is relative to the parent.
  Object().SetLocalScale(Vec3{1});
}

void HUDWidget::ReturnToPool() { GameManager::Ins()->HUDPool->Despawn(Object()); }

}  // namespace Game

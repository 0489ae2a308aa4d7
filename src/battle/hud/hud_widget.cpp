#include "battle/hud/hud_widget.h"

#include "battle/game_manager.h"
#include "client/start/mod_menu.h"

namespace Game {

void HUDWidget::JoinHUD() { Join(UI::ModMenu::Ins() ? UI::ModMenu::Ins()->goHUDRoot : nullptr); }
void HUDWidget::JoinTips() { JoinHUD(); }

void HUDWidget::Join(SceneObject* root) {
  if (root) Object().SetParent(root);
  Object().SetLocalScale(Vec3{1});
}

void HUDWidget::ReturnToPool() { GameManager::Ins()->HUDPool->Despawn(Object()); }

}  // namespace Game

// The base of the pooled widgets that float over the field.
#pragma once

#include "client/namespaces.h"
#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace Game {

class HUDWidget : public Component {
 public:
  // Takes a widget from the pool straight into the HUD, where the canvases inside it find the one around them.
  static SceneObject& Spawn(const Asset<Template>& prefab);

 protected:
  // In front of the other widgets, at scale one. Without a UI the widget stays with its pool and is never drawn.
  void JoinHUD();
  void JoinTips();
  void ReturnToPool();

 private:
  void Join(SceneObject* root);
};

}  // namespace Game

// The base of the pooled widgets that float over the field.
#pragma once

#include "client/namespaces.h"
#include "engine/scene/component.h"

namespace Game {

class HUDWidget : public Component {
 protected:
  // In front of the other widgets, at scale one. Without a UI the widget stays with its pool and is never drawn.
  void JoinHUD();
  void JoinTips();
  void ReturnToPool();

 private:
  void Join(SceneObject* root);
};

}  // namespace Game

// Stands a hero's battle figure on a screen, just in front of that screen's canvas.
#pragma once

#include "client/fwd.h"
#include "engine/scene/component.h"

namespace Game {
class Character;
}

namespace UI {

class UIShowHero : public Component {
 public:
  void Bind(Binder& bind) override;

  void ShowCharacter(const HeroPtr& hero);
  void DespawnCharacter();
  bool HasCharacter() const;
  void OnCharacterClick();

 private:
  void OnDisable() override { DespawnCharacter(); }
  void OnLateUpdate() override { KeepInPlace(); }
  void KeepInPlace();

  Handle<SceneObject> showPos;
  Handle<Game::Character> showCharacter;
  float figureScale = 2;
};

}  // namespace UI

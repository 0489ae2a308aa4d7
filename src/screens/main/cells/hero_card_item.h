// The card of a hero in a fight: it follows the figure's health, and flashes when the hero casts its skill.
#pragma once

#include "engine/time/tween.h"
#include "screens/main/cells/hero_item.h"

namespace Engine {
class Canvas;
}
namespace Game {
class Character;
}

namespace UI {

class HeroCardItem : public Component {
 public:
  // How much larger a card grows while its hero casts.
  static constexpr float FlashScale = 1.3f;

  void Bind(Binder& bind) override;

  void SetData(Game::Character& figure);
  void RefreshData();

 private:
  void OnUpdate() override;
  void OnDisable() override { StopListening(); }
  void StopListening();
  void SkillUse();

  Handle<HeroItem> heroItem;
  Handle<Image> hpSlider, imgFrame, imgGray;
  Handle<SceneObject> goEffect;
  Handle<Text> txtName;
  Handle<Canvas> canvas;

  Handle<Game::Character> character;
  bool isAlive = true;
  Tween sequence;
  int sortOrder = 0;
};

}  // namespace UI

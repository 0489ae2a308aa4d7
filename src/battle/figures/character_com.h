// The base of a figure's components, which reach each other through the figure.
#pragma once

#include "battle/figures/character.h"

namespace Game {

class CharacterCom : public Component {
 public:
  // Null until the figure has first been active.
  Handle<Character> C() const { return c; }

  virtual void OnBeginLife() {}
  virtual void OnApplyHeroInfo(const HeroPtr& /*heroInfo*/, bool /*applyIntensity*/) {}
  // After every component has taken the record.
  virtual void OnFinishApplyHeroInfo() {}

  // Switches the component off for that long. Stuns are not merged: the first to run out switches it on again.
  void Dizz(float time);
  void ResumeFromDizz(float time);

  // The component's own run switch; its per-frame step does nothing without it.
  bool IsActive = false;

 protected:
  // An override calls this first.
  void OnCreate() override;

  Handle<Character> c;
};

// Calls `action` after a wait in game time, unless the figure has gone back to its pool or been revived by then.
void CallInSameLife(Character& figure, float seconds, std::function<void()> action);

}  // namespace Game

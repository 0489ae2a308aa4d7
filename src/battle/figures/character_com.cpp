/*
 * Enters each component in its figure's list when it is created, and ends stuns through delayed
 * calls tied to the figure's life.
 */
#include "battle/figures/character_com.h"

#include "engine/scene/life_handle.h"

namespace Game {

void CharacterCom::OnCreate() {
  c = Object().Require<Character>();
  c->CharacterComs.push_back(this);
}

void CharacterCom::Dizz(float time) {
  IsActive = false;
  ResumeFromDizz(time);
}

void CharacterCom::ResumeFromDizz(float time) {
  // If that life ends first, the switch stays off until something else sets it, as CharacterMove
  // does when a record is applied.
  CallInSameLife(*c, time, [this] { IsActive = true; });
}

void CallInSameLife(Character& figure, float seconds, std::function<void()> action) {
  CallAfter(figure, seconds, [life = LifeHandle<Character>(figure), action = std::move(action)] {
    if (life) action();
  });
}

}  // namespace Game

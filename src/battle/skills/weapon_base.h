// A weapon that is an object of its own, swung by its animator's states "AttackLeft" and "AttackRight". The shipped
// figures carry theirs in the skeleton instead.
#pragma once

#include "battle/figures/character_com.h"

namespace Engine {
class Animator;
}

namespace Game::Weapon {

class WeaponBase : public Component {
 public:
  void Bind(Binder& bind) override;

  virtual void InitWeapon(CharacterCom& user);
  // Holds the first frame of the swing.
  virtual void Move(MoveDirection direction);
  virtual void Attack(MoveDirection direction, float speed);

  Handle<CharacterCom> User;

 private:
  Handle<Animator> animator;
};

}  // namespace Game::Weapon

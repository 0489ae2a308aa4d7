/*
 * Drives a weapon's animator for its user: Move freezes it in the swing's pose, and Attack lets
 * the swing run. Because Move switches the animator off, Attack has to switch it on before
 * playing.
 */
#include "battle/skills/weapon_base.h"

#include "engine/animation/animator.h"
#include "engine/assets/binder.h"

namespace Game::Weapon {
namespace {

std::string_view Swing(MoveDirection direction) {
  return direction == MoveDirection::Right ? "AttackRight" : "AttackLeft";
}

}  // namespace

void WeaponBase::Bind(Binder& bind) {
  if (!bind.Optional("animator", animator)) animator = Object().Require<Animator>();
}

void WeaponBase::InitWeapon(CharacterCom& user) {
  User = user;
  animator->SetInteger("AttackDown", 0);
}

void WeaponBase::Move(MoveDirection direction) {
  animator->Play(Swing(direction));
  // Posed while the animator is still enabled, before the next line stops it.
  animator->Pose();
  animator->SetEnabled(false);
}

void WeaponBase::Attack(MoveDirection direction, float /*speed*/) {
  animator->SetEnabled(true);
  animator->Play(Swing(direction));
}

const ComponentType<WeaponBase> kWeaponBase("WeaponBase");

}  // namespace Game::Weapon

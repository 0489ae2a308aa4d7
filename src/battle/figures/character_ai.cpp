/*
 * Searches for an opponent at intervals while the search is switched on, and passes the find to
 * the attack component, which walks up to it and switches the search off once it is in range. The
 * search comes back on when a strike finds its target gone or a walk ends short of its goal.
 * `serachTarget` carries over from one search to the next as the one to beat.
 */
#include "battle/figures/character_ai.h"

#include <limits>

#include "battle/figures/components.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "engine/assets/component_type.h"
#include "engine/time/time.h"

namespace Game {

void CharacterAi::OnCreate() {
  CharacterCom::OnCreate();
  c->move->OnMoveDone.Add(*this, &CharacterAi::OnMoveDone);
}

void CharacterAi::OnApplyHeroInfo(const HeroPtr& /*heroInfo*/, bool /*applyIntensity*/) {
  // The figure can be targeted from here on, but does not search until StartSerachTarget is
  // called.
  IsActive = true;
  ForgetTarget();
}

void CharacterAi::StartSerachTarget() {
  // Cleared because AutoFindTarget would otherwise keep the old target, even a dead one, until
  // someone stood nearer.
  serachTarget = nullptr;
  autoFindAttackTarget = true;
}

void CharacterAi::SetMoveTarget(Character* target) {
  if (!target || !target->ai->IsActive) return;
  serachTarget = target;
  StopSerachTarget();
  c->move->SetMoveTarget(*target);
}

void CharacterAi::SetPos(glm::ivec3 /*pos*/) { ForgetTarget(); }

void CharacterAi::ForgetTarget() {
  serachTarget = nullptr;
  StopSerachTarget();
}

void CharacterAi::OnMoveDone(Vec3 /*pos*/, bool isArrive) {
  if (!isArrive) StartSerachTarget();
}

bool CharacterAi::CanBeTargeted() const { return IsActive && c->health->IsAlive(); }

void CharacterAi::OnUpdate() {
  if (!IsActive || !autoFindAttackTarget) return;
  // The timer starts out full, so the first search comes without a wait.
  findTargetTime += Time::Delta();
  if (findTargetTime < FindTargetInterval) return;
  findTargetTime = 0;
  AutoFindTarget();
  if (serachTarget) c->attack->SetTarget(serachTarget.Get());
}

void CharacterAi::AutoFindTarget() {
  const GameInfoBase* battle = GameManager::GameInfo();
  if (!autoFindAttackTarget || !battle) return;
  const Vec3 here = c->Position();
  // Distances stay squared. With a present target 3 units away this is 9, and a candidate must
  // come in below that.
  float nearest = serachTarget ? SquaredLength(serachTarget->Position() - here) : std::numeric_limits<float>::max();
  const GameTeam* opponents = c->MyTeam == &battle->MyTeam      ? &battle->EnemyTeam
                              : c->MyTeam == &battle->EnemyTeam ? &battle->MyTeam
                                                                : nullptr;
  // With 5 on the field but teams of 2 and 2, someone belongs to neither list, and the whole field
  // has to be walked.
  const bool isWholeField =
      battle->AllCharacters.size() == battle->MyTeam.Members().size() + battle->EnemyTeam.Members().size();
  if (!opponents || !isWholeField) {
    for (const auto& other : battle->AllCharacters) {
      const float distance = SquaredLength(other->Position() - here);
      if (distance >= nearest || !other->ai->CanBeTargeted() || c->MyTeam->IsTeammate(*other)) continue;
      nearest = distance;
      serachTarget = other;
    }
    return;
  }
  // Everyone on the field belongs to one of the two sides, so the other side holds every candidate. Of those equally
  // near, the one earliest on the field wins, as it would in a walk over the whole field.
  Character* found = nullptr;
  std::size_t foundOrder = 0;
  for (const auto& other : opponents->Members()) {
    const float distance = SquaredLength(other->Position() - here);
    if (distance > nearest || (distance == nearest && !found)) continue;
    const std::size_t order = battle->FieldOrder(*other);
    // If the best so far is at 4 with order 7, another at 4 replaces it with order 3 but not with
    // order 9.
    if ((distance == nearest && order >= foundOrder) || !other->ai->CanBeTargeted()) continue;
    nearest = distance;
    found = other.Get();
    foundOrder = order;
  }
  if (found) serachTarget = found;
}

const ComponentType<CharacterAi> kCharacterAi("CharacterAi");

}  // namespace Game

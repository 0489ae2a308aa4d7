// One side of a battle. The fallen stay members until it is cleared.
#pragma once

#include <unordered_set>

#include "battle/figures/character.h"

namespace Game {

class GameTeam : public Tracked {
 public:
  const Characters& Members() const { return members; }
  Characters LivingMembers() const;
  bool IsAnyAlive() const;

  void AddMember(Character& character);
  void RemoveMember(Character& character);
  bool IsTeammate(const Character& character) const { return memberIds.contains(character.InstanceId()); }

  // Returns to the pool, at once, every member that is still out.
  void ClearTeam();

 private:
  Characters members;
  std::unordered_set<uint64_t> memberIds;  // Every search asks about every figure.
};

}  // namespace Game

/*
 * Holds one side's figures in two forms that are kept in step: a list in joining order and a set
 * of ids for quick membership tests. Whether a figure lives is asked of its health each time, so a
 * death changes neither.
 */
#include "battle/game_team.h"

#include "battle/figures/character_health.h"

namespace Game {
namespace {

bool IsAlive(const Handle<Character>& figure) { return figure->health->IsAlive(); }

}  // namespace

Characters GameTeam::LivingMembers() const {
  Characters living;
  std::copy_if(members.begin(), members.end(), std::back_inserter(living), IsAlive);
  return living;
}

bool GameTeam::IsAnyAlive() const { return std::any_of(members.begin(), members.end(), IsAlive); }

void GameTeam::AddMember(Character& character) {
  // A figure added twice stops here, which keeps the list free of duplicates.
  if (!memberIds.insert(character.InstanceId()).second) return;
  members.push_back(character);
  character.MyTeam = this;
}

void GameTeam::RemoveMember(Character& character) {
  memberIds.erase(character.InstanceId());
  std::erase(members, &character);
}

void GameTeam::ClearTeam() {
  for (const auto& member : members) member->health->Despawn(false);
  members.clear();
  memberIds.clear();
}

}  // namespace Game

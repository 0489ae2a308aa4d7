/*
 * Builds saved line-ups through AddMember, which refuses nulls, repeats and a seventh hero; the
 * IDs are looked up in the current client's roster, so the roster must be loaded first.
 */
#include "client/heroes/battle_team.h"

#include <algorithm>

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "framework/json/json.h"
#include "framework/save_store/saved.h"

namespace GameClient {

BattleTeam::BattleTeam(const JArray& heroInfoIDs) {
  for (const JToken& id : heroInfoIDs) AddMember(Client::Ins()->Game->GetMyHeroInfo(id.AsInt()));
}

BattleTeam BattleTeam::Load(const std::string& key) {
  BattleTeam team;
  // `team` is replaced only once the whole array has been turned into members, so a failure midway
  // leaves it empty.
  ReadSavedRecord<JArray>(key, [&team](const JArray& ids) { team = BattleTeam(ids); });
  return team;
}

HeroPtr BattleTeam::operator[](int index) const { return index >= 0 && index < Count() ? members[index] : nullptr; }

bool BattleTeam::AddMember(const HeroPtr& hero) {
  if (!hero || Count() >= MaxCount || HasMember(hero)) return false;
  members.push_back(hero);
  return true;
}

// Compares pointers, not IDs, so a copy of a hero would count as another member.
bool BattleTeam::HasMember(const HeroPtr& hero) const { return std::ranges::find(members, hero) != members.end(); }

bool BattleTeam::RemoveMember(const HeroPtr& hero) {
  const auto found = std::ranges::find(members, hero);
  if (found == members.end()) return false;
  members.erase(found);
  return true;
}

void BattleTeam::Save(const std::string& key) const { WriteSaved(key, MemberIDs()); }

JArray BattleTeam::MemberIDs() const {
  JArray ids;
  for (const HeroPtr& hero : members) ids.Add(hero->HeroInfoID);
  return ids;
}

}  // namespace GameClient

// An ordered line-up of at most six heroes, saved as an array of their IDs.
#pragma once

#include <string>

#include "client/fwd.h"
#include "framework/json/json_fwd.h"

namespace GameClient {

class BattleTeam {
 public:
  static constexpr int MaxCount = 6;

  BattleTeam() = default;
  explicit BattleTeam(HeroList heroes) : members(std::move(heroes)) {}
  // IDs that the player doesn't own, repeats and those beyond six are dropped.
  explicit BattleTeam(const JArray& heroInfoIDs);
  virtual ~BattleTeam() = default;

  // The team that Save wrote under `key`. It is empty when there is none; a damaged one is logged and counts as none.
  static BattleTeam Load(const std::string& key);

  const HeroList& Members() const { return members; }
  int Count() const { return static_cast<int>(members.size()); }
  // Null outside the team.
  HeroPtr operator[](int index) const;

  // False when the team is full or has the hero already.
  bool AddMember(const HeroPtr& hero);
  bool HasMember(const HeroPtr& hero) const;
  bool RemoveMember(const HeroPtr& hero);

  virtual void Save(const std::string& key) const;
  virtual void Clear() { members.clear(); }

  JArray MemberIDs() const;

 private:
  HeroList members;
};

}  // namespace GameClient

/*
 * Holds one shared record of level and rank for each active skill, and works out passive bonuses.
 * Records are loaded from the save at start and written back after each upgrade. Training
 * alternates: levels rise to the cap of the rank, then a rank raises the cap by ten, up to level
 * 50. The passive functions are static and depend only on their arguments.
 */
#include "client/skills/skill_module.h"

#include <algorithm>

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/util/saturate.h"
#include "engine/core/log.h"
#include "framework/json/json.h"
#include "framework/save_store/saved.h"

namespace GameClient {
namespace {

// 50 / 10 - 1 = 4, so ranks run from 0 to 4 and their caps from 10 to 50.
constexpr int kHighestRank = SkillModule::MAX_SKILL_LEVEL / SkillModule::PER_RANK_LEVEL - 1;
// The hero levels at which a passive skill gains a level.
constexpr std::array kPassiveSteps{20, 50, 70, 100, 120, 150, 170, 200};

std::string LevelKey(int id) { return fmt::format("SkillLevel{}", id); }
std::string RankKey(int id) { return fmt::format("SkillRank{}", id); }

int LevelCap(int rank) { return (rank + 1) * SkillModule::PER_RANK_LEVEL; }

// What a passive skill adds to one field.
struct PassiveBonus {
  // Takes the hero's level, not the skill's: a hero at 75 has passive level 3, and an addValue of
  // 2 then gives 6 extra percent.
  PassiveBonus(float addValue, int heroLevel)
      : extraPercent(static_cast<float>(SkillModule::GetPassiveSkillLevel(heroLevel)) * addValue) {}

  // A field the skill doesn't raise stays at 0 however high the passive level is. Otherwise the
  // extra percent is added to the base: value 200, percent 10 and extra 6 give 32.
  float Exact(float value, float percent) const { return percent > 0 ? (extraPercent + percent) * value * 0.01F : 0; }
  int Whole(auto value, float percent) const { return CeilToInt(Exact(static_cast<float>(value), percent)); }

  float extraPercent;
};

}  // namespace

// Walks the game module's skill table, which must therefore be loaded before this runs.
void SkillModule::InitJsonLiteDB(const JsonLiteDB& db) {
  for (const RowPtr<SkillData>& data : Client::Ins()->Game->SkillDatas) {
    const int level = std::clamp(ReadSaved(LevelKey(data->ID), 1), 1, MAX_SKILL_LEVEL);
    // A rank too low for the level can only come from a damaged save, and would stop the skill for good.
    const int rank = std::clamp(ReadSaved(RankKey(data->ID), 0), (level - 1) / PER_RANK_LEVEL, kHighestRank);
    DicSkillInfos[data->ID] = std::make_shared<SkillInfo>(data, level, rank);
  }
  PassiveSkillDatas.Load(db, "PassiveSkill", &PassiveSkillData::ID);
}

// Doubles as the save step of both upgrade methods, which ignore the empty result. It writes all
// skills, not just the changed one.
std::optional<JObject> SkillModule::ToJsonValue() {
  for (const auto& [id, skill] : DicSkillInfos) {
    WriteSaved(LevelKey(id), skill->Level);
    WriteSaved(RankKey(id), skill->Rank);
  }
  return std::nullopt;
}

bool SkillModule::IsCanUpSkillLevel(int id) const {
  // An id without a record throws, here and in the other methods that use at().
  const SkillInfo& skill = *DicSkillInfos.at(id);
  return skill.Level < MAX_SKILL_LEVEL && skill.Level < LevelCap(skill.Rank);
}

bool SkillModule::IsCanUpSkillRank(int id) const {
  const SkillInfo& skill = *DicSkillInfos.at(id);
  // A rank is due exactly when the level stands at the cap. Level 10 at rank 0 needs one; level 50
  // has nothing above it, so it is excluded.
  return skill.Level == LevelCap(skill.Rank) && skill.Level != MAX_SKILL_LEVEL;
}

// Within the ranges that loading sets, both tests fail together only at level 50.
bool SkillModule::IsSkillTopLevel(int id) const { return !IsCanUpSkillLevel(id) && !IsCanUpSkillRank(id); }

void SkillModule::UpSkillLevel(int id, int levels) {
  SkillInfo& skill = *DicSkillInfos.at(id);
  // Levels beyond the cap are dropped: level 18 at rank 1 plus 3 stops at 20.
  skill.Level = std::min(skill.Level + levels, LevelCap(skill.Rank));
  ToJsonValue();
}

void SkillModule::UpSkillRank(int id) {
  SkillInfo& skill = *DicSkillInfos.at(id);
  // Nothing is checked here, so the caller must have asked IsCanUpSkillRank first.
  ++skill.Rank;
  ToJsonValue();
}

std::vector<SkillPtr> SkillModule::GetSkillsByGero(ProfessionType profession) const {
  // The hero table numbers each profession's heroes in a thousand of their own: soldiers from 1001, archers from 2001.
  constexpr int kFirstHeroID = 1001;
  constexpr int kHeroIDsPerProfession = 1000;
  // A profession past Assassin falls back to the first one's hero. Index 2 would look up hero
  // 3001, and a missing hero row throws.
  const int index = profession <= ProfessionType::Assassin ? static_cast<int>(profession) : 0;
  return GetSkills(Client::Ins()->Game->HeroDatas[kFirstHeroID + kHeroIDsPerProfession * index]->Skills);
}

std::vector<SkillPtr> SkillModule::GetSkills(const std::vector<int>& ids) const {
  std::vector<SkillPtr> skills;
  for (const int id : ids) {
    if (const auto found = DicSkillInfos.find(id); found != DicSkillInfos.end()) {
      // The lists share the records with DicSkillInfos, so a later upgrade shows in lists handed
      // out before.
      skills.push_back(found->second);
    } else {
      Log::Error("table Skill has no row {}", id);
    }
  }
  return skills;
}

int SkillModule::GetPassiveSkillLevel(int heroLevel) {
  // Counts the steps at or below the hero's level: 19 gives 0, 20 gives 1, 75 gives 3, and 200 or
  // more gives 8.
  return static_cast<int>(std::ranges::upper_bound(kPassiveSteps, heroLevel) - kPassiveSteps.begin());
}

// Returns the bonus alone, not the raised total. Health, attack and both armours are rounded up to
// whole numbers, so a small positive bonus still gives 1; the other fields keep their fractions.
Attr SkillModule::GetPassiveAttr(const Attr& attr, const AttrPercent& percent, float addValue, int level) {
  const PassiveBonus bonus(addValue, level);
  return {.HP = bonus.Whole(attr.HP, percent.HP),
          .Attack = bonus.Whole(attr.Attack, percent.Attack),
          .P_Armor = static_cast<float>(bonus.Whole(attr.P_Armor, percent.P_Armor)),
          .M_Armor = static_cast<float>(bonus.Whole(attr.M_Armor, percent.M_Armor)),
          .AttackRate = bonus.Exact(attr.AttackRate, percent.AttackRate),
          .MoveSpeed = bonus.Exact(attr.MoveSpeed, percent.MoveSpeed),
          .DamageReduction = bonus.Exact(attr.DamageReduction, percent.DamageReduction)};
}

ExtraAttr SkillModule::GetPassiveExtraAttr(const ExtraAttr& attr, const ExtraAttrPercent& percent, float addValue,
                                           int level) {
  // As in GetPassiveAttr, `level` is the hero's level. All four fields here are rounded up.
  const PassiveBonus bonus(addValue, level);
  return {bonus.Whole(attr.Critical, percent.Critical), bonus.Whole(attr.CriticalDamage, percent.CriticalDamage),
          bonus.Whole(attr.Hit, percent.Hit), bonus.Whole(attr.Dodge, percent.Dodge)};
}

}  // namespace GameClient

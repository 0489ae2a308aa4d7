/*
 * Works out what a trained skill does, costs and says. Values and prices are straight lines over
 * the level or rank, computed from the table row at each call, so a change to Level or Rank shows
 * at once.
 */
#include "client/skills/skill_info.h"

#include "client/heroes/hero_info.h"
#include "client/skills/skill_module.h"
#include "framework/util/format.h"

namespace GameClient {
namespace {

// A curve of {100, 5} gives 115 at level 3. The loader guarantees two entries in a curve that
// isn't empty.
float ValueAt(const std::vector<float>& curve, int level) {
  return curve.empty() ? 0 : curve[0] + curve[1] * static_cast<float>(level);
}

}  // namespace

float SkillInfo::CDTime() const { return ValueAt(SkillData->CDTime, Level); }
float SkillInfo::AttackParam() const { return ValueAt(SkillData->AttackParam, Level); }
float SkillInfo::Param1() const { return ValueAt(SkillData->Param1, Level); }
float SkillInfo::Param2() const { return ValueAt(SkillData->Param2, Level); }
float SkillInfo::Param3() const { return ValueAt(SkillData->Param3, Level); }

// Levels start at 1, so the first upgrade costs the plain price: with 100 and a step of 50, level
// 1 pays 100 and level 2 pays 150. Ranks start at 0 and need no such shift.
int SkillInfo::UpLevelCost() const { return SkillData->UpLevelCost[1] + (Level - 1) * SkillData->UpLevelCost[2]; }
int SkillInfo::UpRankCost() const { return SkillData->UpRankCost[1] + Rank * SkillData->UpRankCost[2]; }

bool SkillInfo::IsUnlock(const HeroInfo& hero) const { return hero.Level >= SkillData->UnlockLevel; }

std::string SkillInfo::SkillInfoDes(int level) const {
  std::string text = SkillData->Description;
  // The description shows one step less than the battle uses.
  const auto fill = [&](std::string_view placeholder, const std::vector<float>& curve) {
    // With {100, 5}, the text for level 1 shows 100 while AttackParam() gives 105. An empty curve
    // removes the placeholder from the text.
    text = ReplaceAll(text, placeholder, curve.empty() ? "" : ToText(ValueAt(curve, level - 1), "G6"));
  };
  fill("#1", SkillData->AttackParam);
  fill("#2", SkillData->Param1);
  fill("#3", SkillData->Param2);
  fill("#4", SkillData->Param3);
  return text;
}

std::string SkillInfo::InfoDetail() const {
  const auto describe = [this](int level) {
    return fmt::format("{} Lv.{}\n{}\n", SkillData->Name, level, SkillInfoDes(level));
  };
  // At the top level there is no next one to describe, so the text holds a single block.
  return describe(Level) + (Level < SkillModule::MAX_SKILL_LEVEL ? describe(Level + 1) : "");
}

}  // namespace GameClient

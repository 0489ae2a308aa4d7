/*
 * Chooses six heroes to invest in and spends the player's goods on them. Two rankings are at work:
 * Choose rates heroes by what they would be at the leader's level and fills `members`, while
 * Strongest rates them at their present level and decides who fights and who wears the equipment.
 * Grades, levels and skills go to `members`, so a promising newcomer can be raised before it takes
 * the field. Improve runs the steps in an order where each leaves means for the next.
 */
#include "bot/squad.h"

#include <algorithm>

#include "bot/modules.h"
#include "client/skills/skill_module.h"
#include "engine/core/random.h"

namespace Bot {
namespace {

// A newcomer starts at level 1, so it has to promise this much more than a member.
constexpr float kLoyalty = 1.3F;
// A skill is raised when that takes at most this part of the purse.
constexpr float kSkillBudget = 0.2F;

SkillModule& Skills() { return *Client::Ins()->Skill; }

bool Contains(const HeroList& heroes, const HeroPtr& hero) { return std::ranges::find(heroes, hero) != heroes.end(); }

// The hero's battle point if it had that level and wore what `model` wears.
float PointsAt(const HeroInfo& hero, int level, const HeroInfo& model) {
  // Works on a throwaway hero, so the real one stays as it is. The level is capped: for a leader
  // at 120 and a limit of 100, the preview is made at 100.
  HeroInfo preview(std::min(level, hero.GetLevelLimit()), hero.Data);
  preview.Grade = hero.Grade;
  // With the same equipment on all, the rating doesn't favour those who happen to wear it now.
  preview.EquipInfos = model.EquipInfos;
  preview.CalcAttr();
  return static_cast<float>(preview.BattlePoint());
}

// The best six by `rate`, which is given each hero and the one of the highest level.
HeroList BestSix(const std::function<float(const HeroPtr&, const HeroInfo&)>& rate) {
  const HeroPtr leader = Heroes().GetSixMaxLevelHeroes().front();
  // Descending, and a multimap because two heroes may have equal ratings.
  std::multimap<float, HeroPtr, std::greater<>> ranked;
  for (const HeroPtr& hero : Heroes().HeroInfos) ranked.emplace(rate(hero, *leader), hero);

  // Twins are worth more as material.
  HeroList best;
  for (const auto& [points, hero] : ranked) {
    // Of heroes with the same Data only the best rated gets in, so the result has fewer than six
    // when the player owns fewer kinds.
    const bool hasTwin = std::ranges::count(best, hero->Data, &HeroInfo::Data) > 0;
    if (!hasTwin && best.size() < BattleTeam::MaxCount) best.push_back(hero);
  }
  return best;
}

HeroList Strongest() {
  return BestSix([](const HeroPtr& hero, const HeroInfo& leader) { return PointsAt(*hero, hero->Level, leader); });
}

void RaiseSkill(const SkillInfo& skill, int levels) {
  const int id = skill.SkillData->ID;
  // When the skill can't go up a level it goes up a rank, and `levels` is ignored.
  Skills().IsCanUpSkillLevel(id) ? Skills().UpSkillLevel(id, levels) : Skills().UpSkillRank(id);
}

}  // namespace

void Squad::Improve() {
  Choose();
  RaiseGrades();
  // Also sells spare pieces, and the coins can pay for the levels and skills that follow.
  Dress();
  RaiseLevels();
  RaiseSkills();
  // New levels may have changed who is strongest, so the pieces are dealt out again.
  Dress();
}

void Squad::Choose() {
  members = BestSix([this](const HeroPtr& hero, const HeroInfo& leader) {
    // A member rated 1000 counts as 1300, so a newcomer at 1250 doesn't displace it. `members` is
    // still the old list here, as it is replaced only after the ranking.
    return PointsAt(*hero, leader.Level, leader) * (Contains(members, hero) ? kLoyalty : 1);
  });
}

HeroList Squad::LineUp(int attempt) {
  HeroList lineUp = Strongest();
  std::ranges::stable_sort(lineUp, std::greater(), [](const HeroPtr& hero) { return hero->NowAttr.HP; });
  // Attempt 2 makes two swaps, of the first and then the second place, each with a random one.
  for (int i = 0; i < attempt; ++i)
    std::swap(lineUp[i % lineUp.size()], lineUp[Random().Range(0, static_cast<int>(lineUp.size()))]);
  return lineUp;
}

HeroList Squad::MaterialsFor(const HeroInfo& hero, const HeroList& reserved) const {
  const auto cost = Heroes().HeroUpGradeDatas.Find(hero.Grade);
  HeroList materials;
  for (const HeroPtr& other : Heroes().HeroInfos) {
    // No cost means there is no further grade, and the list stays empty.
    if (!cost || std::ssize(materials) == cost->Num) break;
    const bool isSpare = other.get() != &hero && !Contains(members, other) && !Contains(reserved, other);
    if (isSpare && hero.IsMaterail(*other)) materials.push_back(other);
  }
  return materials;
}

bool Squad::RaiseGrade(const HeroPtr& hero, const HeroList& reserved) const {
  const HeroList materials = MaterialsFor(*hero, reserved);
  // The test for an empty list comes first, since at the top grade there is no cost to look up.
  if (materials.empty() || std::ssize(materials) < Heroes().HeroUpGradeDatas[hero->Grade]->Num) return false;
  hero->HeroUpGrade(materials);
  return true;
}

// Works one spare hero towards the material that a member of its element lacks, or with no such member, to the top.
bool Squad::RaiseSpareHero() const {
  HeroList reserved;
  std::map<AttributeType, GradeType> wanted;
  for (const HeroPtr& member : members) {
    const auto cost = Heroes().HeroUpGradeDatas.Find(member->Grade);
    if (!cost) continue;
    // Sets aside what each member can already use, so no hero is counted for two members or spent
    // on a spare one.
    std::ranges::copy(MaterialsFor(*member, reserved), std::back_inserter(reserved));
    GradeType& grade = wanted[member->Data->AttributeType];
    // The most demanding member sets the goal: if two of one element need grades 3 and 5, spares
    // are raised to 5.
    grade = std::max(grade, cost->MaterialGrade);
  }
  // Walks a copy, because a rise may change the player's list while `hero` is still in use.
  return std::ranges::any_of(HeroList(Heroes().HeroInfos), [&](const HeroPtr& hero) {
    const auto goal = wanted.find(hero->Data->AttributeType);
    if (goal != wanted.end() && hero->Grade >= goal->second) return false;
    return !Contains(members, hero) && !Contains(reserved, hero) && RaiseGrade(hero, reserved);
  });
}

void Squad::RaiseGrades() {
  // One rise a round, then the members are sorted again, so the lowest grade always has first call
  // on the material. Spare heroes get their turn only when no member can rise.
  do {
    std::ranges::stable_sort(members, {}, &HeroInfo::Grade);
  } while (std::ranges::any_of(members, [this](const HeroPtr& hero) { return RaiseGrade(hero, {}); }) ||
           RaiseSpareHero());
}

void Squad::RaiseLevels() const {
  // Those at the limit of their grade come last.
  const auto urgency = [](const HeroPtr& hero) { return std::pair(hero->Level >= hero->GetLevelLimit(), hero->Level); };
  // False sorts before true, so a hero of level 40 below its limit precedes one stuck at 30. The
  // loop ends as soon as the most urgent hero can't rise; the others aren't tried.
  for (HeroPtr hero; (hero = std::ranges::min(members, {}, urgency))->IsCanUpLv();) hero->HeroUpLv();
}

SkillPtr Squad::WeakestSkill() const {
  SkillPtr weakest;
  for (const HeroPtr& hero : members) {
    for (const SkillPtr& skill : hero->SkillInfos()) {
      // Skills at the top are passed over, so the result is null once all are there.
      if (!Skills().IsSkillTopLevel(skill->SkillData->ID) && (!weakest || skill->Level < weakest->Level))
        weakest = skill;
    }
  }
  return weakest;
}

void Squad::RaiseSkills() const {
  while (const SkillPtr skill = WeakestSkill()) {
    // The same test as in RaiseSkill, so the price paid is that of the raise which follows.
    const bool isLevel = Skills().IsCanUpSkillLevel(skill->SkillData->ID);
    const CurrencyType currency = isLevel ? skill->UpLevelCurrency() : skill->UpRankCurrency();
    const int price = isLevel ? skill->UpLevelCost() : skill->UpRankCost();
    const int purse = currency == CurrencyType::Coin ? Player().Coin() : Player().Diamond();
    // With 1000 coins a raise may cost up to 200. The budget is checked before paying, and the
    // first refusal ends the raising for all skills.
    if (price > kSkillBudget * purse || !Player().UseCurrencyByType(currency, price)) return;
    RaiseSkill(*skill, 1);
  }
}

void Squad::TrainByVideo() const {
  if (const SkillPtr skill = WeakestSkill()) RaiseSkill(*skill, SkillModule::ADS_UP_LEVEL);
}

void Squad::Dress() {
  const HeroList fighters = Strongest();
  for (const HeroPtr& hero : Heroes().HeroInfos) {
    // The others are stripped before the pieces are dealt out, so what they wore can go to a
    // fighter.
    if (Contains(fighters, hero)) continue;
    for (const EquipPtr& piece : hero->EquipInfos) hero->UnEquip(piece);
  }
  for (const HeroPtr& hero : fighters) {
    for (int index = 0; index < kEquipSlotCount; ++index) {
      const auto slot = static_cast<EquipType>(index);
      const EquipPtr best = Equipment().GetRecommondEquipByType(hero->Data->MainEquipType, slot);
      // An empty slot takes any piece; a worn one changes only for a higher score, so equal pieces
      // stay where they are.
      if (best && (!hero->IsEquipped(slot) || best->Score() > hero->GetTypeEquip(slot)->Score())) hero->Equip(best);
    }
  }
  // Must come last: whatever no one wears by now is sold.
  for (const EquipPtr& piece : Equipment().MyUnEquips()) {
    if (piece->Sell()) Player().AddCoin(piece->SalePrice());
  }
}

}  // namespace Bot

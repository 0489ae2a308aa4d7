// Making a match: the rivals, their strength and name, and the player's buff.
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/skills/skill_info.h"
#include "client/util/saturate.h"
#include "modes/arena/bands.h"
#include "modes/arena/pvp_module.h"

namespace GameClient {
namespace {

constexpr Spread<int> kRivalScoreOffset{-300, 300};
constexpr int kNicknameLetters = 6;

// How far a rival falls short of the hero that it is made from.
struct Handicap {
  Spread<int> Level;
  Spread<int> Skill;
};
constexpr Band<Handicap> kHandicapsByFights[] = {
    {4, {{0, 10}, {0, 5}}}, {9, {{0, 5}, {-5, 5}}}, {kNoLimit, {{-10, 20}, {-5, 5}}}};
// For the professions other than soldiers and archers, once the player is a veteran.
constexpr Handicap kWideHandicap{{-20, 30}, {-15, 20}};
constexpr int kVeteranFights = 15;

// By the player's score less the rival's: the further ahead the player, the weaker the rival. The two ends are 1, not
// a continuation: a rival is drawn within 300 points of the player, so a lead outside them never comes from a match.
constexpr Band<Spread<float>> kRatesByLead[] = {
    {-300, {1, 1}},        {-200, {1.3f, 1.5f}},  {-100, {1.25f, 1.45f}}, {-50, {1.15f, 1.35f}}, {-30, {1.1f, 1.3f}},
    {-20, {1.08f, 1.28f}}, {-10, {1.05f, 1.25f}}, {-5, {1.02f, 1.22f}},   {-1, {0.98f, 1.18f}},  {0, {0.95f, 1.15f}},
    {5, {0.92f, 1.12f}},   {10, {0.9f, 1.1f}},    {20, {0.85f, 1.05f}},   {30, {0.82f, 1.02f}},  {50, {0.8f, 1}},
    {100, {0.75f, 0.95f}}, {200, {0.6f, 0.85f}},  {300, {0.5f, 0.75f}},   {kNoLimit, {1, 1}}};

constexpr Band<Spread<float>> kRatesByScore[] = {{200, {0.9f, 1}},  {1399, {0.95f, 1.05f}}, {1799, {0.98f, 1.08f}},
                                                 {2099, {1, 1.1f}}, {2399, {1, 1.15f}},     {kNoLimit, {1, 1.2f}}};

const Handicap& HandicapFor(ProfessionType profession, int fights) {
  const bool isSteady = profession == ProfessionType::Soldier || profession == ProfessionType::Arrow;
  return fights >= kVeteranFights && !isSteady ? kWideHandicap : ValueFor(kHandicapsByFights, fights);
}

}  // namespace

void PVPModule::InitMatch() {
  if (!CanEnterPVP()) return;
  AIScore = std::max(1, SaturatedSum(MySocre, kRivalScoreOffset.Draw()));
  AIHeros.clear();
  AITempInfos.clear();
  for (const HeroPtr& hero : Client::Ins()->Game->HeroInfos) AIHeros.push_back(RandomAIHero(hero));
  // No factor for the first hero's HP over its rival's: docs/arena.md says why.
  GetAIAttrRate();
}

HeroPtr PVPModule::RandomAIHero(const HeroPtr& heroInfo) {
  const Handicap& handicap = HandicapFor(heroInfo->Data->ProfessionType, AllPVPTimes);
  const auto rival = std::make_shared<HeroInfo>(std::max(1, heroInfo->Level - handicap.Level.Draw()), heroInfo->Data);
  AITempInfos.push_back(heroInfo);

  std::vector<SkillPtr> skills;
  for (const SkillPtr& model : heroInfo->SkillInfos()) {
    const int level = model->Level - handicap.Skill.Draw();
    skills.push_back(std::make_shared<SkillInfo>(model->SkillData, level < 0 ? 1 : level, model->Rank));
  }
  rival->SetSkillInfos(std::move(skills));
  return rival;
}

void PVPModule::GetAIAttrRate() {
  const float forLead = ValueFor(kRatesByLead, SaturatedSum(MySocre, -AIScore)).Draw();
  AIAttrRate = forLead * ValueFor(kRatesByScore, MySocre).Draw();
}

std::string PVPModule::GetRandomNickname() const {
  constexpr int kLastLetter = 'z' - 'a';
  std::string name = "Player@";
  for (int i = 0; i < kNicknameLetters; ++i) {
    const int letter = Random().Range(-kLastLetter, kLastLetter + 1);
    name += static_cast<char>(letter >= 0 ? 'A' + letter : 'a' - letter);
  }
  return name;
}

// Unlike DrawWeighted, this draw includes both ends, which favours the first row by one.
void PVPModule::GetRandomBuff() {
  int total = 0;
  for (const PVPBuff& buff : PvpBuffs) total += buff.Probility;
  int rest = Random().Range(0, total + 1);
  const auto drawn = std::ranges::find_if(PvpBuffs, [&](const PVPBuff& buff) { return (rest -= buff.Probility) <= 0; });
  NowBuff = drawn != PvpBuffs.end() ? *drawn : PvpBuffs.at(0);
}

}  // namespace GameClient

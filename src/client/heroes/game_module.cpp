// The roster and the teams. The maps and the idle rewards are in maps/game_module_maps.cpp.
#include "client/heroes/game_module.h"

#include <algorithm>
#include <tuple>

#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/player/player_module.h"
#include "client/util/numbered_records.h"
#include "client/util/saturate.h"
#include "client/util/utility.h"
#include "framework/save_store/saved.h"

namespace GameClient {
namespace {

// Holds the ID that the next new hero will get.
constexpr char kCounterKey[] = "HeroInfoID";
constexpr char kHeroKeyPrefix[] = "Heros_";
constexpr std::array kStartHeroes{1001, 1002};

std::string KeyOf(const HeroInfo& hero) { return kHeroKeyPrefix + std::to_string(hero.HeroInfoID); }

template <class Predicate>
HeroPtr FirstHero(const HeroList& heroes, Predicate matches) {
  const auto found = std::ranges::find_if(heroes, matches);
  return found == heroes.end() ? nullptr : *found;
}

}  // namespace

void GameModule::InitJsonLiteDB(const JsonLiteDB& db) {
  HeroDatas.Load(db, "Hero", &HeroData::ID);
  HeroUpLevelDatas.Load(db, "HeroUpLevel", &HeroUpLevelData::Level);
  HeroUpGradeDatas.Load(db, "HeroUpGrade", &HeroUpGradeData::Grade);
  SkillDatas.Load(db, "Skill", &SkillData::ID);
  LoadMaps(db);
}

// The order matters. The listener comes first because the starting heroes that LoadHeros may add
// are saved through it; the book precedes the heroes because MarkInBook looks them up there; the
// team follows the heroes because its IDs are resolved against the roster.
void GameModule::Ready() {
  HeroInfoChanged.Register(this, &GameModule::OnHeroInfoChanged);
  LoadBookHeros();
  LoadHeros();
  LoadBattleTeam();
  // An idle clock that a wrong clock left far ahead is mended as soon as the clock is right again.
  constexpr float kClockCheckSeconds = 1;
  Utility::Ins()->AddUpdateTimer(kClockCheckSeconds, *this, [this] { MendHookClock(); });
}

void GameModule::LoadBookHeros() {
  for (const RowPtr<HeroData>& data : HeroDatas) {
    if (!data->IsEnemy()) BookHeroInfos[data->ID] = std::make_shared<HeroInfo>(HeroInfo::MAX_LEVEL, data);
  }
}

void GameModule::LoadHeros() {
  const int counter = ReadRecordCounter(kCounterKey);
  const int highest = ReadNumberedRecords(kHeroKeyPrefix, counter, [this](const JObject& record) {
    HeroInfos.push_back(HeroInfo::FromJson(record));
    MarkInBook(*HeroInfos.back());
  });
  // A counter that lags behind the records is moved past them, so that a loaded hero's ID isn't
  // given out again: a counter of 5 with a highest record of 7 becomes 8.
  nextHeroInfoID = std::max(counter, highest + 1);
  if (nextHeroInfoID != counter) WriteSaved(kCounterKey, nextHeroInfoID);
  // Has to follow the loading above, since only then is it settled which wearers are missing.
  Client::Ins()->Equip->ReturnUnclaimedPieces();

  // A new player, or one whose every hero was damaged.
  if (HeroInfos.empty()) {
    for (const int heroDataID : kStartHeroes) AddHero(heroDataID, true);
  }
}

void GameModule::LoadBattleTeam() {
  BattleTeam = BattleTeam::Load(BattleTeamKey);
  if (BattleTeam.Count() > 0) return;

  FormDefaultTeam();
  // A team that couldn't be used stays in the store until the player forms another.
  if (ReadSaved<std::string>(BattleTeamKey, "").empty()) BattleTeam.Save(BattleTeamKey);
}

void GameModule::FormDefaultTeam() {
  // Takes heroes from the front of the roster, whose order HeroInfosSorted changes; the minimum
  // covers a roster of fewer than two.
  for (size_t i = 0; i < std::min(kStartHeroes.size(), HeroInfos.size()); ++i) BattleTeam.AddMember(HeroInfos[i]);
}

void GameModule::MarkInBook(const HeroInfo& hero) { BookHeroInfos.at(hero.Data->ID)->IsInBook = true; }

void GameModule::OnHeroInfoChanged(const HeroChange& change) {
  // Enemies and previews carry IDs too, and must not overwrite the player's heroes.
  if (std::ranges::find(HeroInfos, change.Hero) == HeroInfos.end()) return;
  WriteSaved(KeyOf(*change.Hero), change.Hero->ToJson());
}

HeroPtr GameModule::AddHero(int heroDataID, bool isTrrigerEvent) {
  const auto hero = std::make_shared<HeroInfo>(nextHeroInfoID, heroDataID, 1);
  // Checked before anything is stored, so a refusal leaves the roster and the counter unchanged.
  if (hero->Data->IsEnemy()) throw std::invalid_argument(fmt::format("the enemy {} can't be owned", heroDataID));
  HeroInfos.push_back(hero);
  MarkInBook(*hero);
  WriteSaved(kCounterKey, ++nextHeroInfoID);
  // OnHeroInfoChanged writes the hero's record in response, which works only because the hero is
  // in HeroInfos by now.
  HeroInfoChanged.Trigger({.Hero = hero, .IsNew = true});
  if (isTrrigerEvent) GetHero.Trigger();
  return hero;
}

// Taken by value, so the hero outlives its removal even when the caller passes an element of
// HeroInfos.
bool GameModule::RemoveHero(HeroPtr hero) {
  if (std::ranges::find(HeroInfos, hero) == HeroInfos.end()) return false;

  for (const EquipPtr& piece : hero->EquipInfos) hero->UnEquip(piece, false);
  HeroMaterialReturn(*hero);
  std::erase(HeroInfos, hero);
  // Comes after the erase: from there on OnHeroInfoChanged ignores the hero and can't write the
  // record back.
  PlayerPrefsAES::DeleteKey(KeyOf(*hero));
  // The hero has left the roster by now, so FormDefaultTeam can't pick it again.
  if (BattleTeam.RemoveMember(hero)) {
    // An empty team would leave the idle fight without heroes.
    if (BattleTeam.Count() == 0) FormDefaultTeam();
    BattleTeam.Save(BattleTeamKey);
  }
  HeroRemoved.Trigger(hero);
  return true;
}

// Gives back the costs in rows 1 to Level - 1: a hero at level 3 returns rows 1 and 2, and one at
// level 1 returns nothing. The sums are kept in 64 bits and cut to the range of an int only at the
// end.
void GameModule::HeroMaterialReturn(const HeroInfo& hero) {
  int64_t coin = 0;
  int64_t exp = 0;
  for (int level = 1; level < hero.Level; ++level) {
    if (const auto cost = HeroUpLevelDatas.Find(level)) {
      coin += cost->CostCoin;
      exp += cost->CostExp;
    }
  }
  Client::Ins()->Player->AddCoin(Saturate(coin));
  Client::Ins()->Player->AddExp(Saturate(exp));
}

HeroPtr GameModule::GetMyHeroInfo(int heroInfoID) const {
  return FirstHero(HeroInfos, [=](const HeroPtr& hero) { return hero->HeroInfoID == heroInfoID; });
}

HeroPtr GameModule::GetMyHeroByType(ProfessionType profession) const {
  return FirstHero(HeroInfos, [=](const HeroPtr& hero) { return hero->Data->ProfessionType == profession; });
}

// Counts the data IDs owned exactly once. With 1001, 1001 and 1002 the result is 1, because a hero
// owned twice doesn't count at all.
int GameModule::GetUnRepeatHerosCount() const {
  std::map<int, int> owned;
  for (const HeroPtr& hero : HeroInfos) ++owned[hero->Data->ID];
  return static_cast<int>(std::ranges::count_if(owned, [](const auto& entry) { return entry.second == 1; }));
}

HeroList GameModule::GetSixMaxLevelHeroes() const {
  // A copy, so the sorting leaves the roster alone; equal levels keep their roster order.
  HeroList heroes = HeroInfos;
  std::ranges::stable_sort(heroes, std::greater(), [](const HeroPtr& hero) { return hero->Level; });
  heroes.resize(std::min<size_t>(heroes.size(), BattleTeam::MaxCount));
  return heroes;
}

// Reorders the roster itself and returns a reference to it. Team members come first, then level,
// grade and battle points decide in turn, highest first, so a team member at level 1 precedes a
// hero at level 50 outside the team.
const HeroList& GameModule::HeroInfosSorted() {
  // The keys cost more than the sorting does, so each is worked out once.
  struct Ranked {
    std::tuple<bool, int, GradeType, int> Key;
    HeroPtr Hero;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(HeroInfos.size());
  for (const HeroPtr& hero : HeroInfos) {
    ranked.push_back({{BattleTeam.HasMember(hero), hero->Level, hero->Grade, hero->BattlePoint()}, hero});
  }
  std::ranges::stable_sort(ranked, std::greater(), &Ranked::Key);
  // `ranked` holds its own pointers, so overwriting HeroInfos in place loses no hero.
  std::ranges::transform(ranked, HeroInfos.begin(), &Ranked::Hero);
  return HeroInfos;
}

HeroList GameModule::BookSortHeros() const {
  HeroList book;
  for (const auto& [id, hero] : BookHeroInfos) book.push_back(hero);
  std::ranges::stable_sort(book, std::greater(), [](const HeroPtr& hero) { return hero->Grade; });
  return book;
}

}  // namespace GameClient

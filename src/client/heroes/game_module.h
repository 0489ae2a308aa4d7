// The player's heroes and teams, the campaign's maps, and the rewards of idle fighting.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "client/base_module.h"
#include "client/events/client_event.h"
#include "client/heroes/battle_team.h"
#include "client/heroes/hero_info.h"
#include "client/maps/map_data.h"
#include "client/skills/skill_data.h"

namespace GameClient {

struct HeroChange {
  HeroPtr Hero;
  bool IsNew = false;  // just gained, so there are no differences
  Attr AttrDiffer{};   // new less old
  ExtraAttr ExtraAttrDiffer{};
};

class GameModule : public BaseModule {
 public:
  static constexpr char BattleTeamKey[] = "BattleTeam";

  static inline const ClientEvent<HeroChange> HeroInfoChanged;
  // A hero was consumed: whoever keeps a team lets it go.
  static inline const ClientEvent<HeroPtr> HeroRemoved;
  static inline const ClientEvent<> GetHero;
  static inline const ClientEvent<> PassMainLevel;
  static inline const ClientEvent<> FastHook;
  // Nothing raises these three: HeroInfoChanged reports such changes.
  static inline const ClientEvent<> HeroEquipped, HeroUnEquip, HeroLevelUp;

  void InitJsonLiteDB(const JsonLiteDB& db) override;
  void Ready() override;

  // Heroes.

  HeroPtr AddHero(int heroDataID, bool isTrrigerEvent);
  // Returns the hero's pieces to the bag and refunds its levels. False when the player doesn't own it.
  bool RemoveHero(HeroPtr hero);
  // The ID that the next hero will get.
  int HeroInfoID() const { return nextHeroInfoID; }

  // Null when the player has no such hero.
  HeroPtr GetMyHeroInfo(int heroInfoID) const;
  HeroPtr GetMyHeroByType(ProfessionType profession) const;
  // The number of definitions of which the player owns exactly one hero.
  int GetUnRepeatHerosCount() const;
  HeroList GetSixMaxLevelHeroes() const;

  // Both sort HeroInfos itself: the battle team first, then by level, grade and battle point.
  const HeroList& HeroInfosSorted();
  const HeroList& BagSortHeros() { return HeroInfosSorted(); }
  // One entry for each hero there is, the highest grades first.
  HeroList BookSortHeros() const;

  // Maps.

  int NowHookMapID() const { return nowHookMapID; }
  void SetNowHookMapID(int mapID);
  const RowPtr<MapData>& NowHookMapData() const;
  std::vector<RowPtr<MapData>> GetChapterMaps(int chapterIndex) const;
  bool BossDoubleSpeed() const;
  void SetBossDoubleSpeed(bool doubled);
  void FightBoss();
  // Records a win over the current map's boss: the next map becomes the current one, or at the last map, the road is
  // done. True for the map's first win, which alone pays its first-clear rewards.
  bool PassNowHookMap();
  // The last map stays the current one once it is passed too.
  bool IsRoadDone() const;
  bool IsMapPassed(int mapID) const;
  // Of the last map passed; the one before the first map when none is.
  int LastPassedMapID() const;
  // Back to the main board and the idle battle.
  void BackToNormal();

  // Idle rewards. Times are seconds since the last claim, and 0 while the clock stands before it.

  // Unix seconds. The clock starts at the first read.
  int64_t HookStartTime();
  void SetHookStartTime(int64_t timestamp);
  // Restarts from now an idle clock that only a wrong clock can have set; one not yet started stays so.
  void MendHookClock();
  int64_t GetHookTime();
  // The part of it that is paid for.
  int GetHookEffectTime();
  int HookCoin();
  int HookExp();
  void GetHookReward(bool isDouble);
  // The pieces are the player's only after GetEquipsReward.
  EquipList GetHookEquips();
  void GetEquipsReward(const EquipList& pieces);
  void GetFastHookReward();
  void GetPassReward(const MapData& mapData);
  EquipPtr GetPassEquip(const MapData& mapData);

  Rows<HeroData> HeroDatas;
  Rows<HeroUpLevelData> HeroUpLevelDatas;
  Rows<HeroUpGradeData, GradeType> HeroUpGradeDatas;
  Rows<SkillData> SkillDatas;
  Rows<MapData> MapDatas;
  int MaxMapID = 0;

  HeroList HeroInfos;                    // never empty
  std::map<int, HeroPtr> BookHeroInfos;  // by definition
  GameClient::BattleTeam BattleTeam;     // fights the idle and boss battles
  GameClient::BattleTeam EnemyTeam;      // of the next boss fight

 private:
  void LoadMaps(const JsonLiteDB& db);
  void LoadBookHeros();
  void LoadHeros();
  void LoadBattleTeam();
  void FormDefaultTeam();
  void MarkInBook(const HeroInfo& hero);
  void HeroMaterialReturn(const HeroInfo& hero);
  void OnHeroInfoChanged(const HeroChange& change);

  int nextHeroInfoID = 0;
  int nowHookMapID = 0;
};

}  // namespace GameClient

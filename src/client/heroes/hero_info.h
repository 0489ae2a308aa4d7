// A hero at some level and grade, with what it wears: one of the player's, or an enemy, a book entry or a preview.
// Always held as a HeroPtr.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/heroes/hero_data.h"

namespace GameClient {

class HeroInfo : public std::enable_shared_from_this<HeroInfo> {
 public:
  static constexpr int MAX_LEVEL = 250;
  static constexpr GradeType MAX_Grade = GradeType::Max;

  // A hero outside the roster, at its definition's grade: `std::make_shared<HeroInfo>(level, data)`.
  HeroInfo(int level, RowPtr<HeroData> data);
  // A newly gained hero.
  HeroInfo(int heroInfoID, int heroDataID, int level);
  HeroInfo(const HeroInfo&) = delete;
  HeroInfo& operator=(const HeroInfo&) = delete;

  // A saved hero, which puts its pieces back on. Throws, and changes nothing, when the record is unusable.
  static HeroPtr FromJson(const JObject& record);
  JObject ToJson() const;

  // An unsaved copy one grade higher, to show what grading up would give.
  HeroPtr NextGradePreview() const;

  int HeroDataID() const { return Data->ID; }
  bool IsInBossTeam() const;
  // The shared records of the definition's skills, in its order.
  const std::vector<SkillPtr>& SkillInfos() const;
  // Records of its own instead, for a hero whose skills are not as the player has trained them.
  void SetSkillInfos(std::vector<SkillPtr> records) { skillInfos = std::move(records); }

  // Computes NowAttr and ExtraAttr afresh from definition, level, passive skill, equipment and grade.
  void CalcAttr();
  // The same, and announces the difference, which also saves the hero.
  void CalcAttrDifferAndTrigger();
  // Values for a fight; they hold until the next CalcAttr.
  void SetAttr(const Attr& attr, const GameClient::ExtraAttr& extraAttr);
  // A bonus that CalcAttr adds last.
  void AddAttr(const Attr& attr, const GameClient::ExtraAttr& extraAttr);

  int BattlePoint() const;
  // Weighted by the boss multipliers of the current map.
  int EnemyGameLevelBattlePoint() const;
  // The share of this hero's damage that `target` shrugs off because of its element: -0.25, 0 or 0.25.
  float WhoisyourDadddy(const HeroInfo& target) const;

  // Shows a tip for each thing that is lacking.
  bool IsCanUpLv() const;
  void HeroUpLv();
  int GetLevelLimit() const { return GetMaxLvByGrade(Grade); }
  static int GetMaxLvByGrade(GradeType grade);

  bool IsCanUpGrade() const;
  bool IsMaterail(const HeroInfo& other) const;
  // Consumes `materials`, which the caller has checked with IsMaterail.
  void HeroUpGrade(HeroList materials);

  // With `isCalcAttrNow` false, the caller ends its changes with CalcAttrDifferAndTrigger.
  void Equip(EquipPtr piece, bool isCalcAttrNow = true);
  void UnEquip(EquipPtr piece, bool isCalcAttrNow = true);
  // Takes a piece from the hero who wears it, who gets this hero's piece of that slot in return.
  void ExchangeEquip(EquipPtr piece);
  bool IsEquipped(EquipType slot) const { return GetTypeEquip(slot) != nullptr; }
  const EquipPtr& GetTypeEquip(EquipType slot) const { return EquipInfos.at(static_cast<size_t>(slot)); }

  int HeroInfoID = 0;  // never reused among the player's heroes
  int Level = 1;
  Attr NowAttr;
  GameClient::ExtraAttr ExtraAttr;
  std::array<EquipPtr, kEquipSlotCount> EquipInfos;  // by EquipType; null where empty
  GradeType Grade{};
  int64_t GetTime = 0;  // local stamp
  Attr PassiveAttr;
  GameClient::ExtraAttr PassiveExtraAttr;
  RowPtr<HeroData> Data;
  bool IsInBook = false;  // of a book entry: the player has owned such a hero

 private:
  int WeightedBattlePoint(float attackParam, float hpParam, float armorParam) const;
  EquipPtr& SlotOf(const EquipInfo& piece);

  Attr addAttr;
  GameClient::ExtraAttr addExtraAttr;
  mutable std::vector<SkillPtr> skillInfos;
};

}  // namespace GameClient

// Makes equipment at random, and owns and saves every piece that the player has, worn or not.
#pragma once

#include <map>
#include <vector>

#include "client/base_module.h"
#include "client/equipment/equip_info.h"

namespace GameClient {

class EquipModule : public RecordlessModule {
 public:
  // The grades of an ordinary drop.
  static constexpr int kLowestGrade = 0;
  static constexpr int kHighestGrade = 5;

  void InitJsonLiteDB(const JsonLiteDB& db) override;
  void Ready() override;

  // New pieces. They are the player's only after SaveEquip.
  EquipPtr DropEquip(int level, int minGrade = kLowestGrade, int maxGrade = kHighestGrade);
  EquipList DropEquips(int level, int minCount, int maxCount, int minGrade = kLowestGrade,
                       int maxGrade = kHighestGrade);
  EquipPtr DropShopEquip();

  // The steps of a drop.
  EquipType DropEquipType() const;
  RowPtr<EquipData> DropEquipData(EquipType slot, int level) const;
  RowPtr<EquipGrade> DropEquipGrade(int minGrade, int maxGrade) const;
  RowPtr<EquipGrade> DropShopEquipGrade(int minGrade) const;
  EquipRate DropEquipRate(EquipType slot, int count) const;
  RowPtr<EquipAttr> DropEquipAttr(int level) const;
  std::vector<EquipSpecial> DropSpecialAttr(int count) const;

  // The ID of the last piece made.
  int EquipID() const { return lastEquipID; }

  void SaveEquip(const EquipPtr& piece);
  void SaveEquips(const EquipList& pieces);
  // Saves a change to a piece that the player owns.
  void WriteRecord(const EquipInfo& piece) const;
  // False when the piece isn't the player's.
  bool RemoveEquip(EquipPtr piece);
  // Null when the player has no such piece.
  EquipPtr GetEquipByID(int id) const;
  // Puts back into the bag the pieces whose wearer could not be loaded.
  void ReturnUnclaimedPieces();

  EquipList MyUnEquips() const;
  // The unworn pieces for `slot`; of weapons, only those of `kind`.
  EquipList GetMyEquipsByType(MainEquipType kind, EquipType slot) const;
  bool CanEquip(MainEquipType kind, EquipType slot) const;
  // The one with the highest score, or null.
  EquipPtr GetRecommondEquipByType(MainEquipType kind, EquipType slot) const;

  Rows<EquipData> EquipDatas;
  Rows<EquipAttr> EquipAttrs;
  Rows<EquipRate, EquipType> EquipRates;
  Rows<EquipGrade> EquipGrades;
  Rows<EquipSpecial> EquipSpecials;

 private:
  EquipPtr MakeEquip(RowPtr<EquipData> data, const EquipGrade& grade, int level);

  std::map<int, EquipPtr> allEquips;  // by ID
  int lastEquipID = 0;
};

}  // namespace GameClient

// One piece of equipment. Always held as an EquipPtr.
#pragma once

#include <memory>
#include <vector>

#include "client/equipment/equip_data.h"

namespace GameClient {

class EquipInfo : public std::enable_shared_from_this<EquipInfo> {
 public:
  EquipInfo(int id, RowPtr<EquipData> data, const EquipGrade& grade, const EquipAttr& values,
            std::vector<EquipSpecial> specials);
  // Throws when the record is damaged or its base item is gone.
  explicit EquipInfo(const JObject& record);

  JObject ToJson() const;

  EquipType Pos() const { return Data->Type; }
  // The wearer, or null.
  HeroPtr Hero() const { return wearer.lock(); }
  bool IsInBag() const;
  int Score() const;
  int SalePrice() const;  // in coins
  // Adds what the piece and its affixes give.
  void AddTo(Attr& attr, GameClient::ExtraAttr& extraAttr) const;

  // Gives the piece up; the caller pays for it. False when it isn't the player's.
  bool Sell();

  // The piece's side of wearing, for HeroInfo to call: it leaves or enters the bag, and is saved.
  void OnEquip(const HeroPtr& hero);
  void OnUnEquip();

  int ID;
  RowPtr<EquipData> Data;
  int EquipLevel;
  int GradeLevel;
  Attr BaseAttr;
  GameClient::ExtraAttr ExtraAttr;
  std::vector<EquipSpecial> EquipSpecials;
  bool IsEquiped = false;

 private:
  std::weak_ptr<HeroInfo> wearer;
};

}  // namespace GameClient

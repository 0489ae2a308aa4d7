#include "client/equipment/equip_info.h"

#include <algorithm>

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/util/saturate.h"

namespace GameClient {

EquipInfo::EquipInfo(int id, RowPtr<EquipData> data, const EquipGrade& grade, const EquipAttr& values,
                     std::vector<EquipSpecial> specials)
    : ID(id),
      Data(std::move(data)),
      EquipLevel(values.Level),
      GradeLevel(grade.GradeLevel),
      BaseAttr(values.BaseAttr),
      ExtraAttr(values.ExtraAttr),
      EquipSpecials(std::move(specials)) {}

EquipInfo::EquipInfo(const JObject& record)
    : ID(record["ID"].AsInt()),
      Data(Client::Ins()->Equip->EquipDatas[record["DataID"].AsInt()]),
      EquipLevel(record["EquipLevel"].AsInt()),
      GradeLevel(record["GradeLevel"].AsInt()),
      BaseAttr(Attr::FromJson(record["BaseAttr"].AsObject())),
      ExtraAttr(ExtraAttr::FromJson(record["ExtraAttr"].AsObject())),
      IsEquiped(record["IsEquiped"].AsBool()) {
  for (const JToken& special : record["EquipSpecial"].AsArray()) EquipSpecials.emplace_back(special.AsObject());
}

JObject EquipInfo::ToJson() const {
  return {{"ID", ID},
          {"IsEquiped", IsEquiped},
          {"DataID", Data->ID},
          {"GradeLevel", GradeLevel},
          {"EquipLevel", EquipLevel},
          {"BaseAttr", BaseAttr.ToJson()},
          {"ExtraAttr", ExtraAttr.ToJson()},
          {"EquipSpecial", JArray(EquipSpecials)}};
}

bool EquipInfo::IsInBag() const {
  return std::ranges::any_of(Client::Ins()->Bag->Bags,
                             [this](const BagItemPtr& entry) { return entry->Piece.get() == this; });
}

void EquipInfo::AddTo(Attr& attr, GameClient::ExtraAttr& extraAttr) const {
  attr += BaseAttr;
  extraAttr += ExtraAttr;
  for (const EquipSpecial& special : EquipSpecials) {
    attr += special.BaseAttr;
    extraAttr += special.ExtraAttr;
  }
}

int EquipInfo::Score() const {
  Attr attr;
  GameClient::ExtraAttr extra;
  AddTo(attr, extra);
  const auto term = [](int weight, int value) { return static_cast<float>(int64_t{weight} * value); };
  return FloorToInt(static_cast<float>(attr.HP + int64_t{25} * attr.Attack) + 14 * attr.P_Armor + 14 * attr.M_Armor +
                    term(25, extra.Hit) + term(25, extra.Dodge) + term(10, extra.Critical) +
                    term(20, extra.CriticalDamage) + 25 * attr.AttackRate + 1000 * attr.DamageReduction);
}

int EquipInfo::SalePrice() const {
  return FloorToInt(static_cast<float>(Score()) * 0.5f * static_cast<float>(EquipLevel));
}

bool EquipInfo::Sell() { return Client::Ins()->Equip->RemoveEquip(shared_from_this()); }

void EquipInfo::OnEquip(const HeroPtr& hero) {
  wearer = hero;
  if (std::exchange(IsEquiped, true)) return;
  Client::Ins()->Equip->WriteRecord(*this);
  Client::Ins()->Bag->RemoveEquipFromBag(*this);
}

void EquipInfo::OnUnEquip() {
  wearer.reset();
  if (!std::exchange(IsEquiped, false)) return;
  Client::Ins()->Equip->WriteRecord(*this);
  Client::Ins()->Bag->AddEquipToBag(shared_from_this());
}

}  // namespace GameClient

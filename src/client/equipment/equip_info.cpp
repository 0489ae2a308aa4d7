/*
 * Holds the values of one piece, derives its score and price from them, and carries out its side
 * of being worn. A piece is made either from freshly rolled values or from its saved record, which
 * names the base item by ID and says whether the piece is worn, but not by whom. OnEquip and
 * OnUnEquip keep the flag, the record and the bag in step.
 */
#include "client/equipment/equip_info.h"

#include <algorithm>

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/util/saturate.h"
#include "framework/json/json.h"

namespace GameClient {

// The values come in finished: the grade's rate is already in them, so only its level is kept. The
// piece's own level is that of `values`.
EquipInfo::EquipInfo(int id, RowPtr<EquipData> data, const EquipGrade& grade, const EquipAttr& values,
                     std::vector<EquipSpecial> specials)
    : ID(id),
      Data(std::move(data)),
      EquipLevel(values.Level),
      GradeLevel(grade.GradeLevel),
      BaseAttr(values.BaseAttr),
      ExtraAttr(values.ExtraAttr),
      EquipSpecials(std::move(specials)) {}

// Looks its base item up in the equip module, so the tables must be loaded first. The wearer stays
// empty, even when IsEquiped is true, until a hero calls OnEquip.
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

// Compares addresses, not IDs. Entries that hold no piece have a null pointer here and never
// match.
bool EquipInfo::IsInBag() const {
  return std::ranges::any_of(Client::Ins()->Bag->Bags,
                             [this](const BagItemPtr& entry) { return entry->Piece.get() == this; });
}

// Adds to what the caller passes in and clears nothing, so several pieces can be summed into the
// same two totals.
void EquipInfo::AddTo(Attr& attr, GameClient::ExtraAttr& extraAttr) const {
  attr += BaseAttr;
  extraAttr += ExtraAttr;
  for (const EquipSpecial& special : EquipSpecials) {
    attr += special.BaseAttr;
    extraAttr += special.ExtraAttr;
  }
}

namespace {

// What one point of each attribute adds to a piece's score, in points of HP.
struct ScoreWeights {
  static constexpr int HP = 1;
  static constexpr int Attack = 25;
  static constexpr int Armor = 14;  // each of the two
  static constexpr int Hit = 25;
  static constexpr int Dodge = 25;
  static constexpr int Critical = 10;
  static constexpr int CriticalDamage = 20;
  static constexpr int AttackRate = 25;
  static constexpr int DamageReduction = 1000;  // so that 0.001 of it is one point
};
// The information screen pays this share of the score for each level of the piece.
constexpr float kSaleShareOfScorePerLevel = 0.5f;

}  // namespace

int EquipInfo::Score() const {
  using W = ScoreWeights;
  Attr attr;
  GameClient::ExtraAttr extra;
  AddTo(attr, extra);
  // HP and attack are summed as whole numbers, the rest is added to them in single precision, in this order.
  const auto term = [](int weight, int value) { return static_cast<float>(int64_t{weight} * value); };
  // 100 HP, 10 attack and a damage reduction of 0.05 give 100 + 250 + 50 = 400. The whole-number
  // products are made in 64 bits, so that large values can't overflow before they are turned into
  // floats.
  return FloorToInt(static_cast<float>(int64_t{W::HP} * attr.HP + int64_t{W::Attack} * attr.Attack) +
                    W::Armor * attr.P_Armor + W::Armor * attr.M_Armor + term(W::Hit, extra.Hit) +
                    term(W::Dodge, extra.Dodge) + term(W::Critical, extra.Critical) +
                    term(W::CriticalDamage, extra.CriticalDamage) + W::AttackRate * attr.AttackRate +
                    W::DamageReduction * attr.DamageReduction);
}

// Rounded down once, at the end: a score of 351 at level 3 gives 526.5 and so pays 526.
int EquipInfo::SalePrice() const {
  return FloorToInt(static_cast<float>(Score()) * kSaleShareOfScorePerLevel * static_cast<float>(EquipLevel));
}

bool EquipInfo::Sell() { return Client::Ins()->Equip->RemoveEquip(shared_from_this()); }

// The wearer is set before the early return on purpose: a piece loaded as worn needs its hero
// back, but is already out of the bag and saved as worn. Otherwise the flag has to change before
// WriteRecord, which saves it.
void EquipInfo::OnEquip(const HeroPtr& hero) {
  wearer = hero;
  if (std::exchange(IsEquiped, true)) return;
  Client::Ins()->Equip->WriteRecord(*this);
  Client::Ins()->Bag->RemoveEquipFromBag(*this);
}

// For a piece that isn't worn this only clears the wearer, so a second call can't put it into the
// bag twice.
void EquipInfo::OnUnEquip() {
  wearer.reset();
  if (!std::exchange(IsEquiped, false)) return;
  Client::Ins()->Equip->WriteRecord(*this);
  Client::Ins()->Bag->AddEquipToBag(shared_from_this());
}

}  // namespace GameClient

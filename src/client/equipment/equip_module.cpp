/*
 * Draws new pieces from the five tables and keeps the ones the player owns. The tables are loaded
 * first, then Ready restores the saved pieces. A draw picks a slot, a base item and a grade, and
 * MakeEquip rolls the rest; the result belongs to nobody until SaveEquip enters it in allEquips,
 * puts it into the bag and writes its record. allEquips holds worn and unworn pieces alike, while
 * the bag is given the unworn ones.
 */
#include "client/equipment/equip_module.h"

#include <algorithm>

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/util/numbered_records.h"
#include "client/util/saturate.h"
#include "client/util/weighted_draw.h"
#include "framework/save_store/saved.h"

namespace GameClient {
namespace {

// The counter holds the last ID given out, and each piece has its own key: the piece with ID 12 is
// saved under "Equip_12".
constexpr char kCounterKey[] = "EquipID";
constexpr char kPieceKeyPrefix[] = "Equip_";
constexpr int kLowestShopGrade = 2;
constexpr float kLowestLuck = 0.9F;
constexpr float kHighestLuck = 1.1F;

std::string KeyOf(const EquipInfo& piece) { return kPieceKeyPrefix + std::to_string(piece.ID); }

// Turns the values of a level into those of one piece.
EquipAttr RollValues(EquipAttr values, const EquipGrade& grade, const EquipRate& rates) {
  // Each attribute gets its own luck and is rounded up, so a positive product gives at least 1. A
  // value of 10 with a grade rate of 1.5 and a slot rate of 0.5 comes to 7.5 before luck, and to
  // 7, 8 or 9 after it. Fields not rolled below, such as Level and DamageReduction, pass through
  // unchanged.
  const auto roll = [&grade]<class Number>(Number& value, float rate) {
    const float luck = Random().Range(kLowestLuck, kHighestLuck);
    value = static_cast<Number>(CeilToInt(static_cast<float>(value) * grade.AttrRate * rate * luck));
  };
  roll(values.BaseAttr.Attack, rates.AttackRate);
  roll(values.BaseAttr.P_Armor, rates.PArmorRate);
  roll(values.BaseAttr.M_Armor, rates.MArmorRate);
  roll(values.BaseAttr.HP, rates.HPRate);
  roll(values.BaseAttr.AttackRate, rates.AttackRateRate);
  roll(values.ExtraAttr.Critical, rates.CriticalRate);
  roll(values.ExtraAttr.CriticalDamage, rates.CriticalDamageRate);
  roll(values.ExtraAttr.Hit, rates.HitRate);
  roll(values.ExtraAttr.Dodge, rates.DodgeRate);
  return values;
}

// Only weapons are tied to a kind; in the other slots `kind` is ignored.
bool Fits(const EquipInfo& piece, MainEquipType kind, EquipType slot) {
  return piece.Pos() == slot && (slot != EquipType::Weapon || piece.Data->MainEquipType == kind);
}

}  // namespace

void EquipModule::InitJsonLiteDB(const JsonLiteDB& db) {
  EquipDatas.Load(db, "EquipData", &EquipData::ID);
  EquipAttrs.Load(db, "EquipAttr", &EquipAttr::Level);
  EquipRates.Load(db, "EquipRate", &EquipRate::Type);
  EquipGrades.Load(db, "EquipGrade", &EquipGrade::GradeLevel);
  EquipSpecials.Load(db, "EquipSpecial", &EquipSpecial::ID);
}

void EquipModule::Ready() {
  // The counter may lag behind the records. With a counter of 7 and a highest record of 9,
  // counting goes on from 9, so the next piece gets 10 and doesn't overwrite a saved one.
  const int counter = ReadRecordCounter(kCounterKey);
  const int highest = ReadNumberedRecords(kPieceKeyPrefix, counter, [this](const JObject& record) {
    const auto piece = std::make_shared<EquipInfo>(record);
    if (!allEquips.emplace(piece->ID, piece).second) throw std::runtime_error("another piece has its ID");
    // Worn pieces stay out of the bag and wait for their hero to call OnEquip;
    // ReturnUnclaimedPieces deals with those that no hero asks for.
    if (!piece->IsEquiped) Client::Ins()->Bag->AddEquipToBag(piece);
  });
  lastEquipID = std::max(counter, highest);
  if (lastEquipID != counter) WriteSaved(kCounterKey, lastEquipID);
}

// The piece is neither saved nor in the bag yet. A caller that wants the player to have it passes
// it to SaveEquip.
EquipPtr EquipModule::DropEquip(int level, int minGrade, int maxGrade) {
  RowPtr<EquipData> data = DropEquipData(DropEquipType(), level);
  return MakeEquip(std::move(data), *DropEquipGrade(minGrade, maxGrade), level);
}

EquipList EquipModule::DropEquips(int level, int minCount, int maxCount, int minGrade, int maxGrade) {
  EquipList pieces;
  // Range leaves out its upper end, hence the + 1: counts of 1 and 3 give one, two or three
  // pieces. A draw of 0 gives an empty list.
  for (int left = Random().Range(minCount, maxCount + 1); left > 0; --left) {
    pieces.push_back(DropEquip(level, minGrade, maxGrade));
  }
  return pieces;
}

// The level is that of the map the player is on now. Grades have a lower limit but no upper one,
// and are weighted by ShopProbability instead of Probability.
EquipPtr EquipModule::DropShopEquip() {
  const int level = Client::Ins()->Game->NowHookMapData()->MapLevel;
  RowPtr<EquipData> data = DropEquipData(DropEquipType(), level);
  return MakeEquip(std::move(data), *DropShopEquipGrade(kLowestShopGrade), level);
}

EquipPtr EquipModule::MakeEquip(RowPtr<EquipData> data, const EquipGrade& grade, int level) {
  // The grade decides how many main attributes the piece may have, and GetRate then chooses which.
  // This reads `data`, so it must stay ahead of the move below.
  const EquipRate rates = DropEquipRate(data->Type, Random().Pick(grade.AttrCount));
  const EquipAttr values = RollValues(*DropEquipAttr(level), grade, rates);
  std::vector<EquipSpecial> specials = DropSpecialAttr(Random().Pick(grade.ExtraAttrCount));
  // The affixes are copies of table rows at level 1 values, so they have to grow before the piece
  // takes them.
  for (EquipSpecial& special : specials) special.SetEquipLevel(level);
  // The counter is saved with every piece made, even one that is never kept. Such a piece leaves a
  // gap in the numbers, but its ID isn't given out again.
  WriteSaved(kCounterKey, ++lastEquipID);
  return std::make_shared<EquipInfo>(lastEquipID, std::move(data), grade, values, std::move(specials));
}

// Every slot is equally likely. The cast relies on the slots of EquipType being numbered from 0
// without gaps.
EquipType EquipModule::DropEquipType() const { return static_cast<EquipType>(Random().Range(0, kEquipSlotCount)); }

// All items of the slot whose MinLevel has been reached are equally likely. An empty choice is an
// error in the table and throws, with the slot and level in the message.
RowPtr<EquipData> EquipModule::DropEquipData(EquipType slot, int level) const {
  std::vector<RowPtr<EquipData>> candidates = EquipDatas.All();
  std::erase_if(candidates,
                [=](const RowPtr<EquipData>& data) { return data->Type != slot || data->MinLevel > level; });
  if (candidates.empty()) {
    throw std::out_of_range(
        fmt::format("table EquipData has nothing for slot {} at level {}", static_cast<int>(slot), level));
  }
  return Random().Pick(candidates);
}

// Both limits are included, and a grade outside them gets the weight 0. With weights of 60, 30 and
// 10 for grades 2, 3 and 4, limits of 2 and 3 leave 60 to 30, so grade 2 comes up two times in
// three.
RowPtr<EquipGrade> EquipModule::DropEquipGrade(int minGrade, int maxGrade) const {
  return DrawWeighted(EquipGrades, [=](const RowPtr<EquipGrade>& grade) {
    return grade->GradeLevel >= minGrade && grade->GradeLevel <= maxGrade ? grade->Probability : 0;
  });
}

RowPtr<EquipGrade> EquipModule::DropShopEquipGrade(int minGrade) const {
  return DrawWeighted(EquipGrades, [=](const RowPtr<EquipGrade>& grade) {
    return grade->GradeLevel >= minGrade ? grade->ShopProbability : 0;
  });
}

EquipRate EquipModule::DropEquipRate(EquipType slot, int count) const { return EquipRates[slot]->GetRate(count); }

// Looks up exactly this level; there is no search for the nearest one, so the table needs a row
// for each level that can drop.
RowPtr<EquipAttr> EquipModule::DropEquipAttr(int level) const { return EquipAttrs[level]; }

std::vector<EquipSpecial> EquipModule::DropSpecialAttr(int count) const {
  std::vector<EquipSpecial> specials;
  // Each pick is made from the whole table, so a piece can carry the same affix twice. The row is
  // copied, which lets SetEquipLevel change the affix without touching the table.
  for (int i = 0; i < count; ++i) specials.push_back(*Random().Pick(EquipSpecials.All()));
  return specials;
}

void EquipModule::SaveEquip(const EquipPtr& piece) {
  // A piece whose ID is already known is left alone, so saving the same piece twice doesn't add it
  // to the bag again.
  if (!allEquips.emplace(piece->ID, piece).second) return;
  Client::Ins()->Bag->AddEquipToBag(piece);
  WriteRecord(*piece);
}

void EquipModule::SaveEquips(const EquipList& pieces) {
  for (const EquipPtr& piece : pieces) SaveEquip(piece);
}

void EquipModule::WriteRecord(const EquipInfo& piece) const { WriteSaved(KeyOf(piece), piece.ToJson()); }

// Takes the pointer by value, so the piece stays alive to the end even when the map and the bag
// held the last references.
bool EquipModule::RemoveEquip(EquipPtr piece) {
  // Compares the pointers as well as the ID, so a piece that was drawn but never saved is refused.
  if (!piece || GetEquipByID(piece->ID) != piece) return false;
  // Taking it off comes first, because OnUnEquip writes the record and puts the piece into the
  // bag, and the steps below must undo both.
  if (const HeroPtr wearer = piece->Hero()) wearer->UnEquip(piece);
  allEquips.erase(piece->ID);
  Client::Ins()->Bag->RemoveEquipFromBag(*piece);
  PlayerPrefsAES::SetString(KeyOf(*piece), "");
  return true;
}

EquipPtr EquipModule::GetEquipByID(int id) const {
  const auto found = allEquips.find(id);
  return found == allEquips.end() ? nullptr : found->second;
}

// For use once the heroes have claimed their pieces through OnEquip. Called earlier, it would move
// worn pieces into the bag before their heroes could ask for them. OnUnEquip itself leaves
// allEquips alone, so the loop can go on.
void EquipModule::ReturnUnclaimedPieces() {
  for (const auto& [id, piece] : allEquips) {
    if (piece->IsEquiped && !piece->Hero()) piece->OnUnEquip();
  }
}

EquipList EquipModule::MyUnEquips() const { return Client::Ins()->Bag->GetEquipsInBag(); }

EquipList EquipModule::GetMyEquipsByType(MainEquipType kind, EquipType slot) const {
  EquipList pieces = MyUnEquips();
  std::erase_if(pieces, [=](const EquipPtr& piece) { return !Fits(*piece, kind, slot); });
  return pieces;
}

// Asked for each slot whenever a hero is shown, so it looks through the bag without copying it.
bool EquipModule::CanEquip(MainEquipType kind, EquipType slot) const {
  return std::ranges::any_of(Client::Ins()->Bag->Bags,
                             [=](const BagItemPtr& entry) { return entry->Piece && Fits(*entry->Piece, kind, slot); });
}

// The highest score wins, and of equal ones the first in the bag's list. Gives null when nothing
// in the bag fits; pieces that heroes are wearing aren't considered.
EquipPtr EquipModule::GetRecommondEquipByType(MainEquipType kind, EquipType slot) const {
  const EquipList pieces = GetMyEquipsByType(kind, slot);
  const auto best = std::ranges::max_element(pieces, {}, [](const EquipPtr& piece) { return piece->Score(); });
  return best == pieces.end() ? nullptr : *best;
}

}  // namespace GameClient

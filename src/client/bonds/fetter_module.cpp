/*
 * Works out a team's bonds from the elements of its heroes. FindFetters counts heroes per element,
 * looks each count up with GetFetterData and replaces the list of the chosen side. The table has
 * to be loaded first, or no lookup finds a bond.
 */
#include "client/bonds/fetter_module.h"

#include <algorithm>

#include "client/heroes/hero_info.h"
#include "framework/json/json.h"

namespace GameClient {
namespace {

constexpr int kSmallestGroup = 3;

struct ElementGroup {
  AttributeType element;
  int count;
};

}  // namespace

FetterData::FetterData(const TableReader& row)
    : ID(row["ID"].AsInt()),
      Desc(row["Desc"].AsString()),
      Type(row["Type"].AsEnum<FetterType>()),
      Num(row["Num"].AsInt()),
      AttrPercent(AttrPercent::FromRow(row)),
      ExtraAttrPercent(ExtraAttrPercent::FromRow(row)) {}

void FetterModule::InitJsonLiteDB(const JsonLiteDB& db) { FetterDatas.Load(db, "Fetter", &FetterData::ID); }

void FetterModule::FindFetters(const HeroList& heroInfos, bool isMyTeam) {
  std::vector<ElementGroup> groups;
  int gods = 0;
  int shadows = 0;
  for (const HeroPtr& hero : heroInfos) {
    if (!hero) continue;
    const AttributeType element = hero->Data->AttributeType;
    if (element == AttributeType::God) {
      ++gods;
    } else if (element == AttributeType::Shadow) {
      ++shadows;
    } else if (const auto group = std::ranges::find(groups, element, &ElementGroup::element); group != groups.end()) {
      ++group->count;
    } else {
      groups.push_back({element, 1});
    }
  }
  // Sorted before the gods are added, so they all join the largest group. Counts of 2 and 2 with
  // one god become 3 and 2, the tie going to the element seen first. A team of gods alone has no
  // group to join.
  std::ranges::stable_sort(groups, std::greater(), &ElementGroup::count);
  if (!groups.empty()) groups.front().count += gods;

  FetterList bonds;
  for (const ElementGroup& group : groups) {
    if (group.count >= kSmallestGroup) bonds.push_back(GetFetterData(FetterType::Normal, group.count));
  }
  if (shadows > 0) bonds.push_back(GetFetterData(FetterType::Devil, shadows));
  // Lookups need the exact count, so a size without a row gave null.
  std::erase(bonds, nullptr);
  (isMyTeam ? MyFetters : EnemyFetters) = std::move(bonds);
}

RowPtr<FetterData> FetterModule::GetFetterData(FetterType fetterType, int num) const {
  for (const RowPtr<FetterData>& bond : FetterDatas) {
    if (bond->Type == fetterType && bond->Num == num) return bond;
  }
  return nullptr;
}

}  // namespace GameClient

// Bonds: the bonuses that a line-up earns from its heroes' elements.
#pragma once

#include <string>
#include <vector>

#include "client/base_module.h"
#include "client/heroes/attr.h"

namespace GameClient {

enum class FetterType {
  Normal,  // three or more of one element; God heroes join the largest group
  Devil,   // Shadow heroes
};

struct FetterData {
  explicit FetterData(const TableReader& row);

  int ID;
  std::string Desc;
  FetterType Type;
  int Num;  // of heroes
  GameClient::AttrPercent AttrPercent;
  GameClient::ExtraAttrPercent ExtraAttrPercent;
};

using FetterList = std::vector<RowPtr<FetterData>>;

class FetterModule : public RecordlessModule {
 public:
  void InitJsonLiteDB(const JsonLiteDB& db) override;

  // Puts the bonds of a line-up, which may have gaps, into MyFetters or EnemyFetters.
  void FindFetters(const HeroList& heroInfos, bool isMyTeam);
  // Null when the table has no such bond.
  RowPtr<FetterData> GetFetterData(FetterType fetterType, int num) const;

  Rows<FetterData> FetterDatas;
  FetterList MyFetters;
  FetterList EnemyFetters;
};

}  // namespace GameClient

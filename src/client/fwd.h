// The player's records and the table rows, by name only, for headers that merely pass them around.
#pragma once

#include <memory>
#include <vector>

#include "client/namespaces.h"

namespace GameClient {

class HeroInfo;
class EquipInfo;
class BagItemInfo;
class SkillInfo;
struct HeroData;
struct MapData;
struct ItemData;
struct FetterData;

// Records are shared by identity: the roster, a team and a screen all hold the same hero.
using HeroPtr = std::shared_ptr<HeroInfo>;
using HeroList = std::vector<HeroPtr>;
using EquipPtr = std::shared_ptr<EquipInfo>;
using EquipList = std::vector<EquipPtr>;
using BagItemPtr = std::shared_ptr<BagItemInfo>;
using SkillPtr = std::shared_ptr<SkillInfo>;

// A row of a static table. It may be kept across waits, and even across a restart.
template <class Row>
using RowPtr = std::shared_ptr<const Row>;

}  // namespace GameClient

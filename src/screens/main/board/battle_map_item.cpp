/*
 * Draws one map's state by comparing its number with the map now being fought on.
 */
#include "screens/main/board/battle_map_item.h"

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "engine/core/log.h"

namespace UI {

void BattleMapItem::Bind(Binder& bind) {
  bind.Field("txtMapName", txtMapName);
  bind.Field("goHooking", goHooking);
  bind.Field("goPass", goPass);
  bind.Field("goUnPass", goUnPass);
}

void BattleMapItem::SetData(RowPtr<MapData> map) {
  mapData = std::move(map);
  RefreshData();
}

// With map 10 current, map 12 gives 2, map 10 gives 0 and map 9 gives -1.
int BattleMapItem::StepsAhead() const { return mapData->MapID - Client::Ins()->Game->NowHookMapID(); }

bool BattleMapItem::IsPass() const { return Client::Ins()->Game->IsMapPassed(mapData->MapID); }

void BattleMapItem::RefreshData() {
  txtMapName->SetText(mapData->MapFlag);
  // A map both current and passed shows only goPass.
  goHooking->SetActive(IsHooking() && !IsPass());
  goPass->SetActive(IsPass());
  goUnPass->SetActive(!IsPass());
}

// A tap only writes a log line.
void BattleMapItem::OnPointerClick() { Log::Info("{}", IsNextUnpassMap() ? "显示关卡信息" : "挑战领主"); }

const ComponentType<BattleMapItem> kBattleMapItem("BattleMapItem");

}  // namespace UI

// One node of the chapter's road: a map that is passed, being fought on, or still ahead.
#pragma once

#include "client/fwd.h"
#include "engine/ui/pointer.h"
#include "screens/main/common/screen.h"

namespace UI {

class BattleMapItem : public Component, public PointerHandler {
 public:
  void Bind(Binder& bind) override;

  void SetData(RowPtr<MapData> map);
  void SetPos(Vec3 position) { Object().SetPosition({position.x, position.y, 0}); }

  bool IsHooking() const { return StepsAhead() == 0; }
  // The last map is both the current one and, once the road is done, passed.
  bool IsPass() const;
  bool IsNextUnpassMap() const { return StepsAhead() > 0; }

 private:
  int StepsAhead() const;
  void RefreshData();
  bool TakesTaps() const override { return mapData && !IsPass(); }
  void OnPointerClick() override;

  RowPtr<MapData> mapData;
  Handle<Text> txtMapName;
  Handle<SceneObject> goHooking, goPass, goUnPass;
};

}  // namespace UI

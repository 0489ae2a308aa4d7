// One of the six equipment slots on a hero's board.
#pragma once

#include "client/heroes/hero_types.h"
#include "screens/main/cells/equip_item.h"

namespace UI {

class HeroEquipItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetData(HeroPtr hero, EquipType type);
  void RefreshData();

 private:
  void OnClick();
  bool HasFittingPiece() const;

  Handle<EquipItem> equipItem;
  Handle<Image> goAdd, imgEquipType;
  HeroPtr info;
  EquipType equipType{};
};

}  // namespace UI

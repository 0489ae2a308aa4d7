/*
 * Shows one equipment slot of a hero and opens the dialog that suits its state. SetData must come
 * before a refresh or a click, since both read the hero and the type it stores. A filled slot
 * leads to the details of its piece, an empty one to the choice of a piece.
 */
#include "screens/main/heroes/hero_equip_item.h"

#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/hero_info.h"
#include "screens/main/bag/equip_info_dialog.h"
#include "screens/main/bag/select_equip_dialog.h"

namespace UI {

void HeroEquipItem::Bind(Binder& bind) {
  bind.Field("EquipItem", equipItem);
  bind.Field("goAdd", goAdd);
  bind.Field("imgEquipType", imgEquipType);
  bind.Action("OnClick", &HeroEquipItem::OnClick);
}

void HeroEquipItem::SetData(HeroPtr hero, EquipType type) {
  info = std::move(hero);
  equipType = type;
  RefreshData();
}

void HeroEquipItem::RefreshData() {
  const EquipPtr& piece = info->GetTypeEquip(equipType);
  // The weapon's picture depends on the hero's main equipment type; the other slots keep the
  // picture they have.
  if (equipType == EquipType::Weapon) imgEquipType->SetSprite(Format("Equip/MainEquip_{0}", info->Data->MainEquipType));
  goAdd->Object().SetActive(!piece);
  // Grey marks an empty slot with nothing to put in it. OnClick makes the same test, so a grey
  // slot does not react.
  goAdd->Grey = !piece && !HasFittingPiece();
  equipItem->Object().SetActive(piece != nullptr);
  equipItem->SetData(piece);
}

void HeroEquipItem::OnClick() {
  if (const EquipPtr& piece = info->GetTypeEquip(equipType)) {
    EquipInfoDialog::Show(piece, info);
  } else if (HasFittingPiece()) {
    SelectEquipDialog::Show(equipType, info);
  }
}

bool HeroEquipItem::HasFittingPiece() const {
  return Client::Ins()->Equip->CanEquip(info->Data->MainEquipType, equipType);
}

const ComponentType<HeroEquipItem> kHeroEquipItem("HeroEquipItem");

}  // namespace UI

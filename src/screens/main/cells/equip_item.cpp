/*
 * Draws a piece of equipment and opens its dialog at a tap. SetData stores the piece and draws it;
 * RefreshData alone draws the same piece again after its values have changed.
 */
#include "screens/main/cells/equip_item.h"

#include "client/equipment/equip_info.h"
#include "screens/main/bag/equip_info_dialog.h"

namespace UI {

void EquipItem::Bind(Binder& bind) {
  bind.Field("imgGrade", imgGrade);
  bind.Field("imgIcon", imgIcon);
  bind.Field("txtLevel", txtLevel);
  bind.Field("CanClick", CanClick);
}

void EquipItem::SetData(EquipPtr piece) {
  info = std::move(piece);
  RefreshData();
}

void EquipItem::RefreshData() {
  // A null piece leaves the previous picture standing, but taps then do nothing.
  if (!info) return;
  imgGrade->SetSprite(Format("Equip/G{0}", info->GradeLevel));
  imgIcon->SetSprite(Format("Equip/{0}", info->Data->Icon));
  txtLevel->SetText(info->EquipLevel);
}

void EquipItem::OnPointerClick() {
  if (!info) return;
  Button::ClickSound().Invoke();
  EquipInfoDialog::Show(info);
}

const ComponentType<EquipItem> kEquipItem("EquipItem");

}  // namespace UI

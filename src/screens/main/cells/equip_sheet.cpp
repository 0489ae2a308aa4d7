/*
 * Fills the sheet that describes a piece. SetData hands the piece to the icon, writes the texts,
 * and turns the attributes into a list of floats whose positions match the rows. Rows with a zero
 * hide themselves, and so does the affix text when it is empty.
 */
#include "screens/main/cells/equip_sheet.h"

#include "client/defines.h"
#include "client/equipment/equip_info.h"

namespace UI {
namespace {

// In the order of the rows.
auto ShownValues(const EquipInfo& piece) {
  const Attr& base = piece.BaseAttr;
  const ExtraAttr& extra = piece.ExtraAttr;
  // Position alone links a value to its row: Attack goes to the first and M_Armor, after the extra
  // attributes, to the eleventh. A change of order here needs the same change in the bound rows.
  return Floats(base.Attack, base.P_Armor, base.AttackRate, base.AttackRange, base.MoveSpeed, base.HP, extra.Critical,
                extra.CriticalDamage, extra.Hit, extra.Dodge, base.M_Armor);
}

std::string AffixLines(const EquipInfo& piece) {
  std::string lines;
  for (const EquipSpecial& affix : piece.EquipSpecials) lines.append(Trim(affix.ToString())).append("\n");
  // This trim removes the line break after the last affix; without affixes the result is empty.
  return std::string(Trim(lines));
}

}  // namespace

void AttrItem::SetState(float num) {
  // Only an exact 0 hides the row, so a negative value still shows.
  Object().SetActive(num != 0);
  SetText(ToText(num, "G6"));
}

void EquipSheet::Bind(Binder& bind) {
  bind.Field("EquipItem", equipItem);
  bind.Field("txtEquipName", txtEquipName);
  bind.Field("txtType", txtType);
  bind.Field("txtScore", txtScore);
  bind.Field("txtSpecial", txtSpecial);
  bind.Field("AttrItems", attrItems);
}

void EquipSheet::SetData(const EquipPtr& piece) {
  // The piece must not be null, since the lines below read it unchecked.
  equipItem->SetData(piece);
  txtEquipName->SetText(piece->Data->Name);
  const std::string slot = LocalizedUtil::T(Defines::EquipTypeNames.at(static_cast<size_t>(piece->Pos())));
  txtType->SetText(LocalizedUtil::T("UI_EQUIPINFODIALOG", slot));
  txtScore->SetText(LocalizedUtil::T("UI_EQUIPINFODIALOG_1", piece->Score()));

  const auto values = ShownValues(*piece);
  // At least eleven rows must be bound, as at() throws for a missing one; further rows would keep
  // their state.
  for (size_t i = 0; i < values.size(); ++i) attrItems.at(i)->SetState(values[i]);

  const std::string affixes = AffixLines(*piece);
  txtSpecial->SetText(affixes);
  txtSpecial->Object().SetActive(!affixes.empty());
}

const ComponentType<AttrItem> kAttrItem("AttrItem");
const ComponentType<EquipSheet> kEquipSheet("EquipSheet");

}  // namespace UI

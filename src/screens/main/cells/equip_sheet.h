// The description of a piece that the bag and the shop share: name, slot, score, attributes and affixes.
#pragma once

#include <array>

#include "screens/main/cells/equip_item.h"

namespace UI {

// Attributes are whole or not by field; this lines some up to be shown one after another.
template <class... Numbers>
std::array<float, sizeof...(Numbers)> Floats(Numbers... numbers) {
  return {static_cast<float>(numbers)...};
}

// One attribute's row.
class AttrItem : public Component {
 public:
  void Bind(Binder& bind) override { bind.Field("txtNum", txtNum); }
  // Hides the row for a value of 0.
  void SetState(float num);
  void SetText(std::string_view text) { txtNum->SetText(text); }

 private:
  Handle<Text> txtNum;
};

class EquipSheet : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetData(const EquipPtr& piece);

 private:
  Handle<EquipItem> equipItem;
  Handle<Text> txtEquipName, txtType, txtScore, txtSpecial;
  std::vector<Handle<AttrItem>> attrItems;
};

}  // namespace UI

// The unworn pieces that fit one slot of one hero.
#pragma once

#include "client/heroes/hero_types.h"
#include "screens/main/cells/equip_item.h"

namespace UI {

class HeroItem;

// Tells the hero's board of a new piece, and closes every dialog above it.
void ReturnToDressedHero();

class SelectEquipDialog : public SingleUiBehaviour<SelectEquipDialog>, public TakesArgs<EquipType, HeroPtr> {
 public:
  // Only a tip when nothing fits.
  static void Show(EquipType equipType, const HeroPtr& heroInfo);
  void Bind(Binder& bind) override { bind.Field("Scroller", scroller); }

  void Equip(const EquipPtr& piece);
  // Takes the piece from the hero who wears it.
  void Exchange(const EquipPtr& piece);
  void OnEquipItemClick(const EquipPtr& piece);

  HeroPtr HeroInfo;

 private:
  void OnUIShowArgs(EquipType equipType, HeroPtr hero) override;

  Handle<SimpleScroller> scroller;
};

class SelectEquipItem : public SimpleCellView<EquipPtr> {
 public:
  void Bind(Binder& bind) override;
  void UpdateCell(const SimpleViewHolder& holder, const EquipPtr& piece) override;

 private:
  void BtnEquip() { SelectEquipDialog::Ins()->Equip(equipInfo); }
  void BtnExchange() { SelectEquipDialog::Ins()->Exchange(equipInfo); }
  void BtnInfo() { SelectEquipDialog::Ins()->OnEquipItemClick(equipInfo); }

  Handle<Text> txtCombat, txtName;
  Handle<SceneObject> goEquip, goExchange;
  Handle<EquipItem> equipItem;
  Handle<HeroItem> heroItem;
  EquipPtr equipInfo;
};

}  // namespace UI

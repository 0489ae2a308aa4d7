/*
 * Fills three dialogs, each from data read at the moment it opens; none of them follows later
 * changes. The first lists a hero's present attributes, the second sets its base attributes
 * against those of the stage before, and the third gathers the descriptions of bonds by type. The
 * second also stops game time for as long as it is enabled.
 */
#include "screens/main/heroes/hero_dialogs.h"

#include "client/bonds/fetter_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "engine/time/time.h"
#include "screens/main/cells/equip_sheet.h"
#include "screens/main/heroes/hero_up_grade_info_dialog.h"

namespace UI {
namespace {

std::string BondLines(FetterType type) {
  std::string lines;
  for (const RowPtr<FetterData>& bond : Client::Ins()->Fetter->FetterDatas) {
    if (bond->Type == type) lines += bond->Desc + "\n";
  }
  // Trim removes the break after the last bond. Its result is copied into a string of its own,
  // because lines ends with this function.
  return std::string(Trim(lines));
}

}  // namespace

void HeroInfoDialog::Bind(Binder& bind) { bind.Field("AttrItems", attrItems); }

void HeroInfoDialog::OnUIShowArgs(HeroPtr hero) {
  const Attr& base = hero->NowAttr;
  const ExtraAttr& extra = hero->ExtraAttr;
  // In the order of the rows.
  const std::array texts{
      ToText(base.HP),
      ToText(base.Attack),
      ToText(base.P_Armor, "0.00"),
      ToText(base.M_Armor, "0.00"),
      ToText(base.AttackRate, "0.00"),
      ToText(base.AttackRange),
      ToText(base.MoveSpeed, "0.00"),
      ToText(base.DamageReduction / 100, "P2"),
      ToText(extra.Critical),
      ToText(extra.CriticalDamage),
      ToText(extra.Hit),
      ToText(extra.Dodge),
  };
  // Text i goes to row i, so the bound rows must match the order above; at() throws if there are
  // fewer rows than texts. The damage reduction is held in percent: 25 becomes 0.25 before the
  // percent format writes it.
  for (size_t i = 0; i < texts.size(); ++i) attrItems.at(i)->SetText(texts[i]);
}

void HeroLvUpDialog::Bind(Binder& bind) {
  bind.Field("Atk", atk);
  bind.Field("Defense", defense);
  bind.Field("Hp", hp);
  bind.Field("txtNowLv", txtNowLv);
}

void HeroLvUpDialog::OnUIShowArgs(HeroPtr hero) {
  // The first of a line has no earlier stage.
  const RowPtr<HeroData> earlier = Client::Ins()->Game->HeroDatas.Find(hero->Data->ID - 1);
  // Stages of one line have consecutive IDs, so 1003 is compared with 1002. If that row does not
  // exist, the hero's own data stands on both sides and no gain appears.
  const Attr& before = (earlier ? earlier : hero->Data)->BaseAttr;
  const Attr& after = hero->Data->BaseAttr;
  atk->Set(before.Attack, after.Attack);
  defense->Set(before.P_Armor, after.P_Armor);
  hp->Set(before.HP, after.HP);
  txtNowLv->SetText(Format("Lv.{0}", hero->Level));
}

// Tied to enabling and disabling, so that time runs again whenever the dialog goes away. It
// returns to a scale of 1, not to a remembered one.
void HeroLvUpDialog::OnEnable() { Time::SetScale(0); }
void HeroLvUpDialog::OnDisable() { Time::SetScale(1); }

void FetterDialog::Bind(Binder& bind) {
  bind.Field("txtNormal", txtNormal);
  bind.Field("txtDevil", txtDevil);
}

void FetterDialog::OnUIShow(const UIArgs& /*args*/) {
  txtNormal->SetText(BondLines(FetterType::Normal));
  txtDevil->SetText(BondLines(FetterType::Devil));
}

const ComponentType<HeroInfoDialog> kHeroInfoDialog("HeroInfoDialog");
const ComponentType<HeroLvUpDialog> kHeroLvUpDialog("HeroLvUpDialog");
const ComponentType<FetterDialog> kFetterDialog("FetterDialog");

}  // namespace UI

/*
 * Sets a hero beside a preview of its next grade, lists the heroes to be given up, and waits for
 * consent. OnUIShowArgs keeps the caller's action and fills the dialog from the hero and a single
 * preview object. The upgrade itself is left to that action, which BtnOK runs.
 */
#include "screens/main/heroes/hero_up_grade_info_dialog.h"

#include "client/heroes/hero_info.h"
#include "client/util/s_utility.h"

namespace UI {

void AttrChange::Bind(Binder& bind) {
  bind.Field("txtNow", txtNow);
  bind.Field("txtNext", txtNext);
}

void AttrChange::Set(const FormatArg& now, const FormatArg& next) {
  // Armour is a float sum, shown without the noise of its last digit; whole numbers stay as they are.
  txtNow->SetText(ToText(now, "G6"));
  txtNext->SetText(ToText(next, "G6"));
}

void HeroUpGradeInfoDialog::Bind(Binder& bind) {
  bind.Field("NowItem", nowItem);
  bind.Field("NextItem", nextItem);
  bind.Field("MaterialHeroItems", materialHeroItems);
  bind.Field("NowStars", nowStars);
  bind.Field("NextStars", nextStars);
  bind.Field("Combat", combat);
  bind.Field("MaxLv", maxLv);
  bind.Field("Hp", hp);
  bind.Field("Atk", atk);
  bind.Field("Armor", armor);
  bind.Action("BtnOK", &HeroUpGradeInfoDialog::BtnOK);
}

void HeroUpGradeInfoDialog::OnUIShowArgs(HeroPtr hero, HeroList materials, Bound<> onAgreed) {
  using SUtility::Kit_FormatBigNum;
  action = std::move(onAgreed);
  const HeroPtr next = hero->NextGradePreview();
  nowItem->SetData(hero);
  nextItem->SetUIDisplay(hero->Data->ID, next->Grade, hero->Data->AttributeType);
  nowStars->SetStars(hero->Grade);
  nextStars->SetStars(next->Grade);
  // Slots without a material are hidden, and shown again when a later call needs them. With four
  // slots and two materials, slots 0 and 1 are filled and slots 2 and 3 are switched off.
  for (size_t i = 0; i < materialHeroItems.size(); ++i) {
    materialHeroItems[i]->Object().SetActive(i < materials.size());
    if (i < materials.size()) materialHeroItems[i]->SetData(materials[i]);
  }
  combat->Set(hero->BattlePoint(), next->BattlePoint());
  maxLv->Set(hero->GetLevelLimit(), next->GetLevelLimit());
  hp->Set(Kit_FormatBigNum(hero->NowAttr.HP, 2), Kit_FormatBigNum(next->NowAttr.HP, 2));
  atk->Set(Kit_FormatBigNum(hero->NowAttr.Attack, 2), Kit_FormatBigNum(next->NowAttr.Attack, 2));
  // Armour is passed as a number, so the rounding in AttrChange::Set applies to it: 12.300001 is
  // shown as 12.3.
  armor->Set(hero->NowAttr.P_Armor, next->NowAttr.P_Armor);
}

void HeroUpGradeInfoDialog::BtnOK() {
  Close();
  // The member is emptied before the call, so an action that opens this dialog again can store a
  // new one without losing it.
  std::exchange(action, {})();
}

const ComponentType<AttrChange> kAttrChange("AttrChange");
const ComponentType<HeroUpGradeInfoDialog> kHeroUpGradeInfoDialog("HeroUpGradeInfoDialog");

}  // namespace UI

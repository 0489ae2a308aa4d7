/*
 * Runs the choice of a main hero and its materials, and the upgrade that uses them up. A click on
 * a cell of the list ends in SetMainHero or AddMaterialHero, which change MainHeroInfo and
 * MaterialHeroInfos and then redraw through RefreshMaterialHeros. The cells read the same two
 * members back to pick their marks. The upgrade itself waits for the dialog that BtnUpGrade opens,
 * which is given UpGrade as its callback.
 */
#include "screens/main/heroes/grade_page.h"

#include "client/audio/audio_manager.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "screens/main/cells/ui_show_hero.h"
#include "screens/main/heroes/hero_up_grade_info_dialog.h"

namespace UI {
namespace {

// The row is found by the hero's present grade, so it holds the price of leaving that grade.
const HeroUpGradeData& PriceOf(const HeroInfo& hero) { return *Client::Ins()->Game->HeroUpGradeDatas[hero.Grade]; }

}  // namespace

void HeroUpGradeMaterialItem::Bind(Binder& bind) {
  bind.Field("goAdd", goAdd);
  bind.Field("HeroItem", heroItem);
}

void HeroUpGradeMaterialItem::SetData(const HeroPtr& hero) {
  heroItem->SetData(hero);
  goAdd->SetActive(false);
}

void HeroUpGradeMaterialItem::SetUIDisplay(int heroDataID, GradeType grade, AttributeType element) {
  heroItem->SetUIDisplay(heroDataID, grade, element);
  goAdd->SetActive(true);
}

void HeroUpGradeItem::Bind(Binder& bind) {
  bind.Field("goSelect", goSelect);
  bind.Field("goCanSelect", goCanSelect);
  bind.Field("goLock", goLock);
  bind.Field("goYellow", goYellow);
  bind.Field("HeroItem", heroItem);
  bind.Action("OnClick", &HeroUpGradeItem::OnClick);
}

// Without a main hero there are no candidates, so a cell shows neither the lock nor the mark for a
// fitting hero. With one, a hero that is not yet chosen gets exactly one of the two.
void HeroUpGradeItem::UpdateCell(const SimpleViewHolder& holder, const HeroPtr& hero) {
  Object().SetName(ToText(holder.ItemIndex));
  heroItem->SetData(hero);
  const GradePage& page = *GradePage::Ins();
  const HeroPtr& main = page.MainHeroInfo;
  const bool isChosen = hero == main || std::ranges::count(page.MaterialHeroInfos, hero) > 0;
  const bool isCandidate = main && !isChosen;
  // The order matters: isCandidate is false without a main hero, which keeps main from being
  // dereferenced when null.
  const bool fits = isCandidate && main->IsMaterail(*hero);
  goSelect->SetActive(isChosen);
  goYellow->SetActive(hero == main);
  goCanSelect->SetActive(fits);
  goLock->SetActive(isCandidate && !fits);
}

// The lock set by UpdateCell doubles as the test of fit. Past the first two branches the hero is
// therefore a possible main hero, the main hero itself, a chosen material or one that fits, and
// AddMaterialHero tells the last two apart.
void HeroUpGradeItem::OnClick() {
  GradePage& page = *GradePage::Ins();
  const HeroPtr hero = heroItem->HeroInfo;
  if (hero->Grade >= HeroInfo::MAX_Grade) {
    ShowTip("UI_HEROUPGRADEITEM_ONPOINTERCLICK");
  } else if (goLock->IsActive()) {
    ShowTip("UI_HEROUPGRADEITEM_ONPOINTERCLICK_1");
  } else if (!page.MainHeroInfo) {
    page.SetMainHero(hero);
  } else if (hero == page.MainHeroInfo) {
    page.SetMainHero(nullptr);
  } else {
    page.AddMaterialHero(hero);
  }
}

void GradePage::Bind(Binder& bind) {
  HeroBasePage::Bind(bind);
  bind.Field("goItemsParent", goItemsParent);
  bind.Field("goUpGradeBtn", goUpGradeBtn);
  bind.Field("goTip", goTip);
  bind.Field("goEffect", goEffect);
  bind.Field("txtName", txtName);
  bind.Field("txtNeed", txtNeed);
  bind.Field("UiShowHero", uiShowHero);
  bind.Field("Stars", stars);
  bind.Field("MainHeroItem", mainHeroItem);
  bind.Field("MaterialHeroItems", materialHeroItems);
  bind.Action("BtnUpGrade", &GradePage::BtnUpGrade);
}

// Each showing starts with nothing chosen. UpGrade also calls this to clear the heroes it has just
// used.
void GradePage::Show() {
  HeroBasePage::Show();
  SetMainHero(nullptr);
  goEffect->SetActive(false);
}

void GradePage::SetMainHero(HeroPtr hero) {
  MainHeroInfo = std::move(hero);
  // The old materials were picked to fit the former main hero. They go before the refresh, which
  // reads both members.
  MaterialHeroInfos.clear();
  RefreshMaterialHeros();
  if (MainHeroInfo) {
    uiShowHero->ShowCharacter(MainHeroInfo);
    stars->SetStars(MainHeroInfo->Grade);
  } else {
    uiShowHero->DespawnCharacter();
    stars->SetStars(GradeStars::kNone);
  }
}

void GradePage::AddMaterialHero(const HeroPtr& hero) {
  // A result other than 0 means the hero was chosen and has now been put back. With a price of 2
  // and two heroes chosen, a third brings the tip, while a second tap on either of the two leaves
  // one.
  if (std::erase(MaterialHeroInfos, hero) == 0) {
    if (std::ssize(MaterialHeroInfos) >= PriceOf(*MainHeroInfo).Num) return ShowTip("UI_GRADEPAGE_ADDMATERIALHERO");
    MaterialHeroInfos.push_back(hero);
  }
  RefreshMaterialHeros();
}

bool GradePage::IsMaterialEnoughToUpGrade() const {
  // The test for no hero or the top grade comes first, so that no price is looked up in those
  // cases.
  if (!MainHeroInfo || MainHeroInfo->Grade >= HeroInfo::MAX_Grade) return false;
  // A hero that has left the roster since it was chosen is no material, though the choice still names it.
  const auto fits = [this](const HeroPtr& hero) {
    return MainHeroInfo->IsMaterail(*hero) && Client::Ins()->Game->GetMyHeroInfo(hero->HeroInfoID) == hero;
  };
  return std::ranges::count_if(MaterialHeroInfos, fits) >= PriceOf(*MainHeroInfo).Num;
}

void GradePage::RefreshMaterialHeros() {
  const bool hasMain = MainHeroInfo != nullptr;
  const bool isReady = IsMaterialEnoughToUpGrade();
  goTip->SetActive(!hasMain);
  goItemsParent->SetActive(hasMain);
  txtName->Object().Parent()->SetActive(hasMain);
  // RefreshSlots dereferences the main hero, so it must not run without one.
  if (hasMain) RefreshSlots();
  SimpleScroller->Refresh();
  // The button and the line that names the price take turns: one of them shows at a time.
  goUpGradeBtn->SetActive(isReady);
  txtNeed->Object().SetActive(!isReady);
}

void GradePage::RefreshSlots() {
  const HeroData& data = *MainHeroInfo->Data;
  const HeroUpGradeData& price = PriceOf(*MainHeroInfo);
  // The price asks either for copies of the same hero or for heroes of its element. This picks
  // both the wording and the picture in the empty slots.
  const bool needsTwins = price.MaterialType == UpGradeMaterialType::SameHero;
  mainHeroItem->SetData(MainHeroInfo);
  txtName->SetText(data.Name);
  txtNeed->SetText(
      LocalizedUtil::T(needsTwins ? "UI_GRADEPAGE_NEED_HERO" : "UI_GRADEPAGE_NEED_ELEMENT", price.Num,
                       LocalizedUtil::T(Format("UI_HEROGRADE_{0}", price.MaterialGrade)), data.Name,
                       LocalizedUtil::T(Format("UI_HEROELEMENT_{0}", static_cast<int>(data.AttributeType)))));
  // With a price of 2, four slots and one material chosen, slot 0 shows that hero, slot 1 a
  // picture of what is still needed, and slots 2 and 3 are hidden.
  for (int i = 0; i < std::ssize(materialHeroItems); ++i) {
    HeroUpGradeMaterialItem& slot = *materialHeroItems[i];
    slot.Object().SetActive(i < price.Num);
    if (i < std::ssize(MaterialHeroInfos)) {
      slot.SetData(MaterialHeroInfos[i]);
    } else {
      slot.SetUIDisplay(needsTwins ? data.ID : HeroItem::kAnyHero, price.MaterialGrade, data.AttributeType);
    }
  }
}

void GradePage::BtnUpGrade() {
  HeroManagerPage::Ins()->SkipNextRefresh();
  HeroUpGradeInfoDialog::Show(MainHeroInfo, MaterialHeroInfos, {*this, &GradePage::UpGrade});
}

void GradePage::UpGrade() {
  // Checked again at the time of the callback, since the roster may have changed while the dialog
  // was open.
  if (!IsMaterialEnoughToUpGrade()) return ShowTip("UI_GRADEPAGE_BTNUPGRADE");
  MainHeroInfo->HeroUpGrade(MaterialHeroInfos);
  Show();
  // Has to follow Show, which switches the effect off.
  goEffect->SetActive(true);
  AudioManager::PlaySfx("Audio/reward");
}

const ComponentType<HeroUpGradeMaterialItem> kHeroUpGradeMaterialItem("HeroUpGradeMaterialItem");
const ComponentType<HeroUpGradeItem> kHeroUpGradeItem("HeroUpGradeItem");
const ComponentType<GradePage> kGradePage("GradePage");

}  // namespace UI

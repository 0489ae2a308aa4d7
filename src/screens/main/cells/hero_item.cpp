/*
 * Draws a hero's portrait, either from a hero or from bare values. Both ways share ShowPortrait,
 * and HeroInfo is null after the second.
 */
#include "screens/main/cells/hero_item.h"

#include "client/heroes/hero_info.h"

namespace UI {

void HeroItem::Bind(Binder& bind) {
  bind.Field("imgHero", imgHero);
  bind.Field("imgGradeFrame", imgGradeFrame);
  bind.Field("imgAttr", imgAttr);
  bind.Field("imgAttrBG", imgAttrBG);
  bind.Field("txtLevel", txtLevel);
}

void HeroItem::SetData(const HeroPtr& hero) {
  HeroInfo = hero;
  txtLevel->SetText(LocalizedUtil::T("UI_BATTLEPOSITEM", hero->Level));
  ShowPortrait(hero->Data->Icon, hero->Grade, hero->Data->AttributeType);
}

void HeroItem::SetUIDisplay(int heroDataID, GradeType gradeType, AttributeType attribute) {
  // A cell that showed a hero before must not keep it, nor its level.
  HeroInfo = nullptr;
  txtLevel->SetText("");
  // The id itself serves as the icon's name, so 1001 loads "HeroIcon/1001", while SetData takes
  // the name from the hero's data.
  ShowPortrait(ToText(heroDataID), gradeType, attribute);
}

void HeroItem::ShowPortrait(std::string_view icon, GradeType grade, AttributeType element) {
  imgHero->SetSprite(Format("HeroIcon/{0}", icon));
  imgGradeFrame->SetSprite(Format("HeroIcon/Frame{0}", grade));
  imgAttr->SetSprite(Format("HeroIcon/Attribute{0}", element));
  imgAttrBG->SetSprite(Format("HeroIcon/AttrBG{0}", element));
}

void GradeStars::SetStars(int grade) {
  // Only the object at index `grade` shows, so grade 2 shows the third one alone. A grade outside
  // the list hides them all.
  for (int i = 0; i < std::ssize(goStars); ++i) goStars[i]->SetActive(i == grade);
}

const ComponentType<HeroItem> kHeroItem("HeroItem");
const ComponentType<GradeStars> kGradeStars("GradeStars");

}  // namespace UI

/*
 * Fills the tip panel on a hero's board. A button passes its type to Refresh, which switches on at
 * most one of the three sections and then lets RefreshTexts fill it. RefreshTexts reads from the
 * scene objects which section is on, so the board can call it again after the hero changes without
 * naming a section. The hero comes from HeroDetailBoard, so that board must have its hero before
 * either call.
 */
#include "screens/main/heroes/four_btn_tip.h"

#include "client/client.h"
#include "client/defines.h"
#include "client/heroes/hero_info.h"
#include "client/skills/skill_module.h"
#include "screens/main/heroes/hero_detail_board.h"
#include "screens/main/heroes/hero_dialogs.h"
#include "screens/main/heroes/skill_item.h"

namespace UI {

void FourBtnTip::Bind(Binder& bind) {
  bind.Field("goProfession", goProfession);
  bind.Field("goSkill", goSkill);
  bind.Field("goPassiveSkill", goPassiveSkill);
  bind.Field("txtProfession", txtProfession);
  bind.Field("txtProfessionDes", txtProfessionDes);
  bind.Field("txtSkill", txtSkill);
  bind.Field("txtPassiveName", txtPassiveName);
  bind.Field("txtPassiveSkill", txtPassiveSkill);
  bind.Field("SkillItem", skillItem);
}

// None and Attr match no section, so either of them closes whatever was open.
void FourBtnTip::Refresh(FourBtnTipType type) {
  goProfession->SetActive(type == FourBtnTipType::Profession);
  goSkill->SetActive(type == FourBtnTipType::Skill);
  goPassiveSkill->SetActive(type == FourBtnTipType::PassiveSkill);
  // Comes after the switches, because it skips a section that is not active.
  RefreshTexts();
  if (type == FourBtnTipType::Attr) FetterDialog::Show();
}

namespace {

// Either list of stats may be empty: the tip keeps one stat on each line, with no empty line and nothing around it, so
// that every line stands centred.
std::string OneStatALine(std::string_view text) {
  const std::string lines = ReplaceAll(text, "\r\n", "\n");
  std::string result;
  for (const std::string_view line : Split(lines, '\n')) {
    const std::string_view stat = Trim(line);
    // Dropping blank lines here and adding the break before a stat, not after it, turns "A\n\n B
    // \n" into "A\nB".
    if (stat.empty()) continue;
    if (!result.empty()) result += '\n';
    result += stat;
  }
  return result;
}

}  // namespace

void FourBtnTip::RefreshTexts() {
  const HeroDetailBoard& board = *HeroDetailBoard::Ins();
  HeroInfo& hero = *board.HeroInfo;
  if (goProfession->IsActive()) {
    const auto profession = static_cast<size_t>(hero.Data->ProfessionType);
    txtProfession->SetText(LocalizedUtil::T(Defines::HeroTypeNames.at(profession)));
    txtProfessionDes->SetText(LocalizedUtil::T(Format("UI_FOURBTNTIP_PROFESSION_{0}", profession)));
  }
  if (goSkill->IsActive()) {
    const SkillPtr& skill = hero.SkillInfos().at(0);
    txtSkill->SetText(skill->SkillInfoDes(skill->Level));
    skillItem->SetItem(skill);
    // A hero opened from the book is only shown, so its skill gets no button.
    skillItem->ShowButton(!board.IsFromBook());
  }
  if (goPassiveSkill->IsActive()) {
    hero.CalcAttr();
    txtPassiveName->SetText(Client::Ins()->Skill->PassiveSkillDatas[hero.Data->PassiveSkills.at(0)]->Name);
    const std::string bonus =
        LocalizedUtil::T("UI_FOURBTNTIP", hero.PassiveAttr.ToString(), hero.PassiveExtraAttr.ToString());
    // A backslash followed by the letter n becomes a real line break first, or the split into
    // lines would miss it.
    txtPassiveSkill->SetText(OneStatALine(ReplaceAll(bonus, "\\n", "\n")));
  }
}

// The names stand in the order of FourBtnTipType; keep the two lists in step.
void FourBtn::Bind(Binder& bind) { bind.Choice("Type", Type, {"None", "Attr", "Profession", "Skill", "PassiveSkill"}); }

const ComponentType<FourBtnTip> kFourBtnTip("FourBtnTip");
const ComponentType<FourBtn> kFourBtn("FourBtn");

}  // namespace UI

/*
 * Draws the row of one skill and the detail panel that appears while the row is held. SetItem
 * takes the skill and RefreshItem redraws the row from it; RefreshItem is also the callback given
 * to UpSkillDialog, so the row follows changes made there. Pointer events just set isPressed,
 * which OnUpdate turns into a timer and the panel's visibility.
 */
#include "screens/main/heroes/skill_item.h"

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/skills/skill_module.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "framework/util/ugui_grey.h"
#include "screens/main/heroes/up_skill_dialog.h"

namespace UI {
namespace {

constexpr float kHoldSeconds = 0.5f;
constexpr float kNewRankScale = 3;
constexpr float kNewRankSeconds = 1;

// False as soon as one hero in HeroInfos has the skill but has not unlocked it, even if another
// has. If no hero has the skill, none_of finds nothing and the result is true.
bool IsUnlockedForAllOwners(const SkillInfo& skill) {
  return std::ranges::none_of(Client::Ins()->Game->HeroInfos, [&](const HeroPtr& hero) {
    return std::ranges::count(hero->Data->Skills, skill.SkillData->ID) > 0 && !skill.IsUnlock(*hero);
  });
}

}  // namespace

void SkillItem::Bind(Binder& bind) {
  bind.Field("txtDes", txtDes);
  bind.Field("txtBtn", txtBtn);
  bind.Field("txtSkillInfoDes", txtSkillInfoDes);
  bind.Field("imgIcon", imgIcon);
  bind.Field("imgBG", imgBG);
  bind.Field("btn", btn);
  bind.Field("IsCanDetail", IsCanDetail);
  bind.Action("BtnUP", &SkillItem::BtnUP);
}

void SkillItem::SetItem(SkillPtr skill) {
  skillInfo = std::move(skill);
  // -1 means that no rank has been seen yet. Taking the current rank here keeps the first display
  // from playing the new-rank animation.
  if (beforeRank < 0) beforeRank = skillInfo->Rank;
  RefreshItem();
}

void SkillItem::RefreshItem() {
  const SkillInfo& skill = *skillInfo;
  isPressed = false;
  // Only a row without details plays this: the background jumps to three times its size and
  // shrinks back within a second. Moving beforeRank on keeps the next refresh at the same rank
  // still.
  if (beforeRank < skill.Rank && !IsCanDetail) {
    imgBG->Object().SetLocalScale(Vec3{kNewRankScale});
    Tweens::Scale(imgBG->Object(), Vec3{1}, kNewRankSeconds);
    beforeRank = skill.Rank;
  }
  // Has to be set before ButtonLabel runs, since the label depends on it.
  isUnlock = IsUnlockedForAllOwners(skill);
  txtBtn->SetText(ButtonLabel());
  UGUIGrey::SetBtnDisableGrey(*btn, isUnlock);
  imgIcon->SetSprite(Format("Skill/{0}", skill.SkillData->ID));
  imgBG->SetSprite(Format("Equip/G{0}", skill.Rank));
  txtDes->SetText(Format("{0} Lv.{1}", skill.SkillData->Name, skill.Level));
  txtSkillInfoDes->SetText(Trim(skill.InfoDetail()));
}

std::string SkillItem::ButtonLabel() const {
  // The order matters: a skill at the level cap gets this label even if some owner has not
  // unlocked it.
  if (skillInfo->Level >= SkillModule::MAX_SKILL_LEVEL) return LocalizedUtil::T("SKILLITEM_REFRESHITEM_2");
  if (!isUnlock) return LocalizedUtil::T("SKILLITEM_REFRESHITEM_5", skillInfo->SkillData->UnlockLevel);
  const bool isRankNext = Client::Ins()->Skill->IsCanUpSkillRank(skillInfo->SkillData->ID);
  return LocalizedUtil::T(isRankNext ? "SKILLITEM_REFRESHITEM" : "SKILLITEM_REFRESHITEM_1");
}

void SkillItem::OnUpdate() {
  timer = isPressed ? timer + Time::Delta() : 0;
  SceneObject& panel = *txtSkillInfoDes->Object().Parent();
  // Releasing the row resets the timer to 0, so the same test hides the panel on the next update.
  panel.SetActive(timer > kHoldSeconds);
  if (panel.IsActive()) panel.SetPosition(Vec3{0});
}

void SkillItem::BtnUP() {
  if (Client::Ins()->Skill->IsSkillTopLevel(skillInfo->SkillData->ID)) return ShowTip("UPSKILLDIALOG_REFRESHITEM_7");
  UpSkillDialog::Show(skillInfo, {*this, &SkillItem::RefreshItem});
}

const ComponentType<SkillItem> kSkillItem("SkillItem");

}  // namespace UI

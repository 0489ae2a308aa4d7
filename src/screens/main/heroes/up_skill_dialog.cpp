/*
 * Works out what a skill can gain next, shows the price, and carries the step out for currency or
 * after a video. The display, the buttons and Raise each ask NextStep afresh instead of storing
 * the answer, because a raise can turn a level step into a rank step or into none. After a raise,
 * RefreshItem redraws the dialog and calls the opener's action.
 */
#include "screens/main/heroes/up_skill_dialog.h"

#include "client/client.h"
#include "client/player/player_module.h"
#include "client/skills/skill_module.h"
#include "platform/analytics/analytcs_module.h"
#include "screens/main/heroes/skill_item.h"

namespace UI {
namespace {

// The values index the rows of kTexts, so both must keep the same order.
enum class Step { Level, Rank, None };

// Text keys. The title doubles as the tip that follows the step.
struct StepTexts {
  const char* Title;
  const char* Description;
  // Null for Step::None, as is VideoGain, so check the step before translating either.
  const char* PaidGain;
  const char* VideoGain;
};

const StepTexts& TextsOf(Step step) {
  static constexpr StepTexts kTexts[] = {
      {"UPSKILLDIALOG_REFRESHITEM", "UPSKILLDIALOG_REFRESHITEM_1", "UPSKILLDIALOG_REFRESHITEM_2",
       "UPSKILLDIALOG_REFRESHITEM_3"},
      {"UPSKILLDIALOG_REFRESHITEM_4", "UPSKILLDIALOG_REFRESHITEM_5", "UPSKILLDIALOG_REFRESHITEM_6",
       "UPSKILLDIALOG_REFRESHITEM_6"},
      {"UPSKILLDIALOG_REFRESHITEM_7", "UPSKILLDIALOG_REFRESHITEM_8", nullptr, nullptr},
  };
  return kTexts[static_cast<size_t>(step)];
}

Step NextStep(const SkillInfo& skill) {
  const SkillModule& skills = *Client::Ins()->Skill;
  // Levels come first: a rank is offered only when no level can be gained.
  if (skills.IsCanUpSkillLevel(skill.SkillData->ID)) return Step::Level;
  return skills.IsCanUpSkillRank(skill.SkillData->ID) ? Step::Rank : Step::None;
}

struct Price {
  CurrencyType Currency;
  int Amount;
};

// Any step but Level is priced as a rank, None included, so a caller that charges must rule out
// None first.
Price PriceOf(const SkillInfo& skill, Step step) {
  if (step == Step::Level) return {skill.UpLevelCurrency(), skill.UpLevelCost()};
  return {skill.UpRankCurrency(), skill.UpRankCost()};
}

const char* IconOf(CurrencyType currency) {
  if (currency == CurrencyType::Coin) return "UI/Coin";
  return currency == CurrencyType::Exp ? "UI/Exp" : "UI/Diamond";
}

void Raise(const SkillInfo& skill, int levels) {
  // Worked out before the raise, so the tip names the step just taken and not the one that
  // follows. `levels` counts only for a level step; a rank step ignores it and makes one rank
  // call.
  const Step step = NextStep(skill);
  if (step == Step::None) return;
  SkillModule& skills = *Client::Ins()->Skill;
  step == Step::Level ? skills.UpSkillLevel(skill.SkillData->ID, levels) : skills.UpSkillRank(skill.SkillData->ID);
  ShowTip(TextsOf(step).Title);
}

}  // namespace

void UpSkillDialog::Bind(Binder& bind) {
  bind.Field("txtTitle", txtTitle);
  bind.Field("txtDes", txtDes);
  bind.Field("txtEffect", txtEffect);
  bind.Field("txtDiamondCost", txtDiamondCost);
  bind.Field("txtDiamondLv", txtDiamondLv);
  bind.Field("txtAdsLv", txtAdsLv);
  bind.Field("imgCurrency", imgCurrency);
  bind.Field("SkillItem", skillItem);
  bind.Action("BtnCost", &UpSkillDialog::BtnCost);
  bind.Action("BtnAds", &UpSkillDialog::BtnAds);
}

void UpSkillDialog::OnUIShowArgs(SkillPtr skill, Bound<> onChanged) {
  skillInfo = std::move(skill);
  // Must be stored before RefreshItem, which ends by calling it. The opener is therefore called
  // once on showing too.
  action = std::move(onChanged);
  RefreshItem();
}

void UpSkillDialog::RefreshItem() {
  const Step step = NextStep(*skillInfo);
  const StepTexts& texts = TextsOf(step);
  const Price price = PriceOf(*skillInfo, step);
  txtTitle->SetText(LocalizedUtil::T(texts.Title));
  txtDes->SetText(LocalizedUtil::T(texts.Description, skillInfo->SkillData->Name));
  txtEffect->SetText(Trim(skillInfo->InfoDetail()));
  txtDiamondCost->SetText(price.Amount);
  imgCurrency->SetSprite(IconOf(price.Currency));
  // The gain keys are null when no step is left, so the two labels are not touched then.
  if (step != Step::None) {
    txtDiamondLv->SetText(LocalizedUtil::T(texts.PaidGain));
    txtAdsLv->SetText(LocalizedUtil::T(texts.VideoGain, SkillModule::ADS_UP_LEVEL));
  }
  // The inner row remembers the rank from its first SetItem, which lets it notice a higher one on
  // a later refresh.
  skillItem->SetItem(skillInfo);
  action();
}

void UpSkillDialog::BtnCost() {
  const Step step = NextStep(*skillInfo);
  if (step == Step::None) return ShowTip(TextsOf(step).Title);
  const Price price = PriceOf(*skillInfo, step);
  // Comes after the check for None, so a finished skill costs nothing, and before Raise, so a
  // refused payment changes nothing.
  if (!Client::Ins()->Player->UseCurrencyByType(price.Currency, price.Amount)) return;
  Raise(*skillInfo, 1);
  RefreshItem();
}

void UpSkillDialog::BtnAds() {
  if (NextStep(*skillInfo) == Step::None) return ShowTip(TextsOf(Step::None).Title);
  StatEvent::升级技能.Trigger({"升级技能-点击", 1});
  // The reward holds its own copy of the pointer, so it raises the skill the video was started for
  // even if skillInfo has been replaced since. Raise checks the step again at that time.
  video.Show(
      [skill = skillInfo] {
        StatEvent::升级技能.Trigger({"升级技能-看完", 1});
        Raise(*skill, SkillModule::ADS_UP_LEVEL);
      },
      {*this, &UpSkillDialog::RefreshItem});
}

const ComponentType<UpSkillDialog> kUpSkillDialog("UpSkillDialog");

}  // namespace UI

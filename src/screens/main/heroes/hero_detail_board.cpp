/*
 * Shows one hero in full and carries out what the player does to it. SetData stores the hero and
 * redraws everything, while the handlers for levelling and equipment change that hero and then
 * call Refresh. Changes to its attributes arrive separately through OnHeroInfoChanged, which adds
 * them to toFloat for a single routine to float one after another. A board opened from the book
 * leaves out costs and equipment. The tip reads its hero from this board, so HeroInfo must be set
 * before the tip is refreshed.
 */
#include "screens/main/heroes/hero_detail_board.h"

#include "battle/battle_assets.h"
#include "battle/game_manager.h"
#include "battle/hud/hud_text.h"
#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/skills/skill_module.h"
#include "client/util/s_utility.h"
#include "client/util/utility.h"
#include "engine/render/camera.h"
#include "modes/guides/guide_module.h"
#include "screens/main/board/game_board.h"
#include "screens/main/cells/equip_sheet.h"
#include "screens/main/cells/ui_show_hero.h"
#include "screens/main/heroes/four_btn_tip.h"
#include "screens/main/heroes/grade_page.h"
#include "screens/main/heroes/hero_dialogs.h"
#include "screens/main/heroes/hero_equip_item.h"

namespace UI {
namespace {

constexpr float kHudAttrOffset = 80;  // pixels: up for a gain, down for a loss

std::string Short(int number) { return SUtility::Kit_FormatBigNum(number, 2); }

}  // namespace

void HeroDetailBoard::Bind(Binder& bind) {
  bind.Field("txtCombat", txtCombat);
  bind.Field("txtLevel", txtLevel);
  bind.Field("txtHP", txtHP);
  bind.Field("txtAttack", txtAttack);
  bind.Field("txtDef", txtDef);
  bind.Field("txtCoinCost", txtCoinCost);
  bind.Field("txtExpCost", txtExpCost);
  bind.Field("txtExp", txtExp);
  bind.Field("txtName", txtName);
  bind.Field("txtHeroName", txtHeroName);
  bind.Field("imgAttr", imgAttr);
  bind.Field("imgProfession", imgProfession);
  bind.Field("imgSkill", imgSkill);
  bind.Field("imgPassiveSkill", imgPassiveSkill);
  bind.Field("imgAvatar", imgAvatar);
  bind.Field("goBtn", goBtn);
  bind.Field("goEquips", goEquips);
  bind.Field("goBookNote", goBookNote);
  bind.Field("goBtnUpLevel", goBtnUpLevel);
  bind.Field("goBtnUpGrade", goBtnUpGrade);
  bind.Field("goLvUpEffect", goLvUpEffect);
  bind.Field("trsHUDAttr", trsHUDAttr);
  bind.Field("HeroEquipItems", heroEquipItems);
  bind.Field("UiShowHero", uiShowHero);
  bind.Field("Stars", stars);
  bind.Field("Tip", tip);
  bind.Action("BtnUpLv", &HeroDetailBoard::BtnUpLv);
  bind.Action("BtnUpGrade", &HeroDetailBoard::BtnUpGrade);
  bind.Action("BtnNextHero", &HeroDetailBoard::BtnNextHero);
  bind.Action("BtnOneKeyEquip", &HeroDetailBoard::BtnOneKeyEquip);
  bind.Action("BtnOneKeyUnEquip", &HeroDetailBoard::BtnOneKeyUnEquip);
  bind.Action("BtnHeroInfo", &HeroDetailBoard::BtnHeroInfo);
}

void HeroDetailBoard::OnUIShowArgs(HeroPtr hero, bool fromBook) {
  GameModule::HeroInfoChanged.Register(this, &HeroDetailBoard::OnHeroInfoChanged);
  EventOnHeroDetailEquipRefresh.Register(this, &HeroDetailBoard::Refresh);
  // Set before SetData, because Refresh stops early for a board opened from the book.
  isFromBook = fromBook;
  goBtn->SetActive(!isFromBook);
  goEquips->SetActive(!isFromBook);
  goBookNote->SetActive(isFromBook);
  SetData(std::move(hero));
}

// A dialog may have spent coins or raised the skill, and a page took the figure away.
void HeroDetailBoard::OnUIResume(bool fromCover) {
  Refresh();
  tip->RefreshTexts();
  if (fromCover) uiShowHero->ShowCharacter(HeroInfo);
}

void HeroDetailBoard::OnUIClosed() { HeroManagerPage::EventOnRefresh.Trigger(); }

void HeroDetailBoard::SetData(HeroPtr hero) {
  HeroInfo = std::move(hero);
  Refresh();
  uiShowHero->ShowCharacter(HeroInfo);
  // Closes the tip, so that no explanation of the previous hero stays open beside the new one.
  tip->Refresh(FourBtnTipType::None);
}

void HeroDetailBoard::Refresh() {
  RefreshHero();
  RefreshPlayer();
  // The book's view hides the buttons and the equipment, so their figures need no update.
  if (isFromBook) return;
  RefreshCosts();
  // The position of a slot is its EquipType, so the bound items have to stand in the order of that
  // enum.
  for (size_t i = 0; i < heroEquipItems.size(); ++i) heroEquipItems[i]->SetData(HeroInfo, static_cast<EquipType>(i));
}

void HeroDetailBoard::RefreshHero() {
  const HeroData& data = *HeroInfo->Data;
  txtHeroName->SetText(data.Name);
  stars->SetStars(HeroInfo->Grade);
  txtCombat->SetText(Short(HeroInfo->BattlePoint()));
  txtLevel->SetText(HeroInfo->Level);
  txtHP->SetText(Short(HeroInfo->NowAttr.HP));
  txtAttack->SetText(Short(HeroInfo->NowAttr.Attack));
  // Armour is a sum of single-precision gains: six digits show it as the tables mean it, 75.6 and not 75.60001.
  txtDef->SetText(ToText(HeroInfo->NowAttr.P_Armor, "G6"));
  imgAttr->SetSprite(Format("HeroIcon/Attribute{0}", data.AttributeType));
  imgProfession->SetSprite(Format("HeroIcon/P{0}", data.ProfessionType));
  imgSkill->SetSprite(Format("Skill/{0}", HeroInfo->SkillInfos().at(0)->SkillData->ID));
  const PassiveSkillData& passive = *Client::Ins()->Skill->PassiveSkillDatas[data.PassiveSkills.at(0)];
  imgPassiveSkill->SetSprite(Format("PassiveSkill/{0}", passive.Icon));
}

void HeroDetailBoard::RefreshCosts() {
  const PlayerModule& player = *Client::Ins()->Player;
  // The row of the present level holds the cost of the next one and the grade that must be reached
  // first.
  const HeroUpLevelData& row = *Client::Ins()->Game->HeroUpLevelDatas[HeroInfo->Level];
  txtCoinCost->SetText(Format("{0}/{1}", Short(player.Coin()), Short(row.CostCoin)));
  txtExpCost->SetText(Format("{0}/{1}", Short(player.Exp()), Short(row.CostExp)));
  // Just one of the two buttons shows. If the row asks for grade 3, a hero of grade 2 gets the
  // button for upgrading and a hero of grade 3 the one for levelling.
  const bool needsGrade = HeroInfo->Grade < row.GradeLimit;
  goBtnUpGrade->SetActive(needsGrade);
  goBtnUpLevel->SetActive(!needsGrade);
}

void HeroDetailBoard::RefreshPlayer() {
  const PlayerModule& player = *Client::Ins()->Player;
  txtExp->SetText(Short(player.Exp()));
  imgAvatar->SetSprite(Format("Avatar/{0}", player.AvatarIndex()));
  txtName->SetText(player.Name());
}

void HeroDetailBoard::BtnUpLv() {
  // Nothing is spent and no message appears when the hero cannot rise.
  if (!HeroInfo->IsCanUpLv()) return;
  HeroInfo->HeroUpLv();
  ShowTip("UI_HERODETAILBOARD_BTNUPLV", HeroInfo->Data->Name);
  Refresh();
  tip->RefreshTexts();
  // Level has already gone up here, so this looks at the row of the new level. It holds when
  // Refresh has just replaced the level button with the grade button, which is the moment for the
  // guide on grades.
  if (HeroInfo->Grade < Client::Ins()->Game->HeroUpLevelDatas[HeroInfo->Level]->GradeLimit) {
    Client::Ins()->Guide->HeroGradeGuide->CheckGuide();
  }
  // Switching it on afresh starts its animation over.
  goLvUpEffect->SetActive(false);
  goLvUpEffect->SetActive(true);
}

void HeroDetailBoard::BtnUpGrade() {
  Close();
  GameBoard::Ins()->ShowPage(MainItemType::Hero);
  HeroManagerPage::Ins()->Select(HeroPageType::Grade);
  // Comes last, because showing the grade page clears its main hero; a choice made earlier would
  // be lost.
  GradePage::Ins()->SetMainHero(HeroInfo);
}

void HeroDetailBoard::BtnNextHero(int step) {
  const GameModule& game = *Client::Ins()->Game;
  // The arrows walk the list the board was opened from: the book's sorted heroes or the player's
  // own.
  const HeroList heroes = isFromBook ? game.BookSortHeros() : game.HeroInfos;
  const auto count = std::ssize(heroes);
  // A hero that is not in the list counts as the first.
  const auto place = (std::ranges::find(heroes, HeroInfo) - heroes.begin()) % count;
  // The remainder of a negative number is negative in C++, so count is added before the second
  // remainder. With 5 heroes, a step of -1 from place 0 gives -1, then 4, the last hero; a step of
  // 1 from place 4 gives 0.
  SetData(heroes[((place + step) % count + count) % count]);
}

void HeroDetailBoard::BtnOneKeyEquip() {
  for (int i = 0; i < kEquipSlotCount; ++i) {
    const EquipPtr best =
        Client::Ins()->Equip->GetRecommondEquipByType(HeroInfo->Data->MainEquipType, static_cast<EquipType>(i));
    const EquipPtr worn = HeroInfo->EquipInfos[i];
    // An empty slot takes whatever is recommended, and a worn piece gives way to one of equal or
    // higher score. Worn at 120, it is replaced by a 120 but kept against a 119.
    if (best && (!worn || best->Score() >= worn->Score())) HeroInfo->Equip(best, false);
  }
  // Called once after the loop, so that the change is worked out for all slots together and not
  // piece by piece.
  HeroInfo->CalcAttrDifferAndTrigger();
  Refresh();
}

void HeroDetailBoard::BtnOneKeyUnEquip() {
  for (const EquipPtr& worn : HeroInfo->EquipInfos) {
    // Empty slots hold null and are passed over.
    if (worn) HeroInfo->UnEquip(worn, false);
  }
  HeroInfo->CalcAttrDifferAndTrigger();
  Refresh();
}

void HeroDetailBoard::BtnHeroInfo() { HeroInfoDialog::Show(HeroInfo); }

void HeroDetailBoard::OnHeroInfoChanged(const HeroChange& change) {
  // Changes to other heroes are not shown on this board, and a hero that is new has no earlier
  // attributes to compare with.
  if (change.Hero != HeroInfo || change.IsNew) return;
  const Attr& base = change.AttrDiffer;
  const ExtraAttr& extra = change.ExtraAttrDiffer;
  // In the order of AttrType.
  const auto values = Floats(base.HP, base.Attack, base.P_Armor, base.AttackRate, base.AttackRange, base.MoveSpeed,
                             extra.Critical, extra.CriticalDamage, extra.Hit, extra.Dodge);
  // Stops the build if an attribute is added to one of the two lists and not to the other, since
  // the loop below indexes both.
  static_assert(std::tuple_size_v<decltype(values)> == std::tuple_size_v<decltype(toFloat)>);
  // What a board that was hidden never floated is old news.
  if (!floating.IsRunning()) toFloat.fill(0);
  // Waiting differences add up: +50 and then +30 float as a single +80, while +50 and then -50
  // cancel out and show nothing.
  for (size_t i = 0; i < values.size(); ++i) toFloat[i] += values[i];
  // A routine that is still running picks up the new sums by itself; a second one would float
  // texts over the first.
  if (!floating.IsRunning()) floating = StartRoutine(FloatDifferences());
}

Routine HeroDetailBoard::FloatDifferences() {
  for (;;) {
    // The search starts from the front on each pass, so it also finds a difference that was added
    // during the wait.
    const auto next = std::ranges::find_if(toFloat, [](float value) { return value != 0; });
    if (next == toFloat.end()) co_return;
    // Relies on AttrType running on without gaps from HP in the order of toFloat: index 0 is HP
    // and index 1 the value after it.
    const int type = static_cast<int>(AttrType::HP) + static_cast<int>(next - toFloat.begin());
    // The entry is set to zero as it is taken, so a change that arrives later counts from nothing
    // and is not floated twice.
    SpawnHudAttr(std::exchange(*next, 0.0f), type);
    // The wait follows the last text too. The routine then still counts as running, and a change
    // that arrives meanwhile waits its turn.
    co_await Seconds(ATTR_ANIMATION_TIME);
  }
}

bool HeroDetailBoard::SpawnHudAttr(float value, int type) {
  if (value == 0) return false;
  const Camera& camera = *Utility::UICamera();
  const Vec3 offset{0, value < 0 ? -kHudAttrOffset : kHudAttrOffset, 0};
  // The offset is in pixels, so the point goes to screen space, is moved there and comes back to
  // world space.
  const Vec3 position = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(trsHUDAttr->Position()) + offset);
  // The text is borrowed from the battle's pool, so GameManager must exist while this board is
  // open.
  SceneObject& text = Game::GameManager::Ins()->HUDPool->Spawn(Game::BattleAssets::Get().goHUDText_Attr);
  text.Require<Game::HUDAttr>().Init(position, AttrLine(static_cast<AttrType>(type), ToText(value, "0")),
                                     value < 0 ? Utility::color_Attr_Red : Utility::color_Attr_Green);
  return true;
}

const ComponentType<HeroDetailBoard> kHeroDetailBoard("HeroDetailBoard");

}  // namespace UI

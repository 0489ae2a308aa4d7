/*
 * Fills the challenge screen from the PVE module, which holds all the progress shown here. When
 * the board opens, it has its chapter panels draw themselves, then shows the challenges left and
 * registers to have that count redrawn on the day event. A panel finds its own chapter by adding
 * its offset to the current map row, so panels share nothing but the module. A start click checks
 * the module's count again before PVEStart takes over.
 */
#include "screens/modes/pve/pve_board.h"

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "modes/pve/pve_module.h"

namespace UI {
namespace {

PVEModule& Challenges() { return *Client::Ins()->PVE; }

// Prefers a picture of the boss's own and falls back to the Enemy set: boss 7 gives Character/7_0
// if that sprite loads, otherwise Character/Enemy7_0.
std::string BossPicture(int bossID) {
  const std::string own = fmt::format("Character/{}_0", bossID);
  return Resources::Load<Sprite>(own) ? own : fmt::format("Character/Enemy{}_0", bossID);
}

}  // namespace

void PVEItem::Bind(Binder& bind) {
  bind.Field("ChapterOffset", ChapterOffset);
  bind.Field("imgBG", imgBG);
  bind.Field("imgTitle", imgTitle);
  bind.Field("imgBoss", imgBoss);
  bind.Field("sliBossHP", sliBossHP);
  bind.Field("sliLevelProgress", sliLevelProgress);
  bind.Field("txtChapter", txtChapter);
  bind.Field("txtName", txtName);
  bind.Field("txtBossNameHP", txtBossNameHP);
  bind.Field("txtBossLevel", txtBossLevel);
  bind.Field("txtLevelProgress", txtLevelProgress);
  bind.Field("goBoss", goBoss);
  bind.Field("goChapterLock", goChapterLock);
  bind.Field("txtLockNeeds", txtLockNeeds);
  bind.Field("goChapterPass", goChapterPass);
}

void PVEItem::SetData() {
  RowPtr<PVEMapData> level = Challenges().NowPveMapData;
  // The state is asked for by chapter number, before any neighbouring row is touched. With chapter
  // 5 current, the panel at offset -1 asks about chapter 4.
  const ChapterState state = Challenges().ChapterState(level->Chapters + ChapterOffset);
  Object().SetActive(state != ChapterState::None);
  // Leaving here keeps PrevChapter and NextChapter from being followed to a chapter that does not
  // exist.
  if (state == ChapterState::None) return;
  // From here on, level is the row of the panel's own chapter, no longer the current one.
  if (ChapterOffset != 0) level = ChapterOffset < 0 ? level->PrevChapter() : level->NextChapter();

  imgBG->SetSprite(fmt::format("PVE/PVEBG{}", level->MapID));
  imgTitle->SetSprite(fmt::format("PVE/PVETitle{}", level->MapID));
  txtChapter->SetText(LocalizedUtil::T("UI_PVEITEM_CHAPTER", level->Chapters));
  txtName->SetText(LocalizedUtil::T(fmt::format("UI_PVEITEM_NAME_{}", level->MapID)));
  goChapterPass->SetActive(state == ChapterState::Pass);
  goChapterLock->SetActive(state == ChapterState::Lock);
  // A locked chapter opens when the one before it is cleared.
  txtLockNeeds->SetText(LocalizedUtil::T("UI_PVEITEM_LOCKED", level->Chapters - 1));
  goBoss->SetActive(state == ChapterState::Now);
  // Boss details are filled only for the chapter in progress; in other panels goBoss is hidden, so
  // its old contents do not matter.
  if (state == ChapterState::Now) ShowBoss(*level);
}

void PVEItem::ShowBoss(const PVEMapData& level) {
  // A share of the full health, not hit points: the slider takes it as it is, and the P format
  // writes it as a percentage.
  const float health = Challenges().ResidualBossHP;
  sliBossHP->SetValue(health);
  // The cast comes before the division, since whole numbers would give 0 until the last level: 3
  // of 10 must give 0.3.
  sliLevelProgress->SetValue(static_cast<float>(level.LevelIndex) / level.LevelCount);
  txtBossNameHP->SetText(Format("{0}({1:P})", Client::Ins()->Game->HeroDatas[level.BossID]->Name, health));
  txtBossLevel->SetText(fmt::format("Lv.{}", level.BossLevel));
  txtLevelProgress->SetText(fmt::format("{}/{}", level.LevelIndex, level.LevelCount));
  imgBoss->SetSprite(BossPicture(level.BossID));
}

void PVEBoard::Bind(Binder& bind) {
  bind.Field("Chapters", chapters);
  bind.Field("txtLeft", txtLeft);
  bind.Field("imgStart", imgStart);
  bind.Action("OnStartClick", &PVEBoard::OnStartClick);
  bind.Action("OnRuleClick", &PVEBoard::OnRuleClick);
}

void PVEBoard::OnUIShow(const UIArgs& /*args*/) {
  for (const auto& chapter : chapters) chapter->SetData();
  RefreshChallenges();
  // A board left open into the next day gets its new count this way. The chapter panels are not
  // redrawn by it.
  PlayerModule::EventOnTomorrow.Register(this, &PVEBoard::RefreshChallenges);
}

void PVEBoard::RefreshChallenges() {
  // A count below zero is shown as 0 and greys the button as well.
  const int left = std::max(0, Challenges().FreeChallengeNum);
  txtLeft->SetText(LocalizedUtil::T("UI_PVEBOARD_LEFT", left, PVEModule::DAY_FREECHALLENGENUM));
  imgStart->Grey = left == 0;
}

void PVEBoard::OnStartClick() {
  // A click counts only while nothing lies over the board.
  if (!IsOnTop()) return;
  if (Challenges().FreeChallengeNum <= 0) return ShowTip("UI_PVEBOARD_NONELEFT");
  Challenges().PVEStart();
}

void PVEBoard::OnRuleClick() { PVERuleDialog::Show(); }

void PVERuleDialog::OnUIShow(const UIArgs& /*args*/) {
  // The text carries its breaks as a backslash followed by an n. Each such pair becomes two real
  // line breaks, which leaves an empty line between paragraphs.
  txtTip->SetText(ReplaceAll(LocalizedUtil::T("UI_PVERULEDIALOG_ONUISHOW"), "\\n", "\n\n"));
}

const ComponentType<PVEItem> kPVEItem("PVEItem");
const ComponentType<PVEBoard> kPVEBoard("PVEBoard");
const ComponentType<PVERuleDialog> kPVERuleDialog("PVERuleDialog");

}  // namespace UI

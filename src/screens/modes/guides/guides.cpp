#include "screens/modes/guides/guides.h"

#include <map>

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "engine/core/log.h"
#include "framework/util/simple_scroller.h"
#include "modes/tasks/task_info.h"
#include "modes/tasks/task_module.h"
#include "screens/main/board/battle_page.h"
#include "screens/main/heroes/hero_lists.h"
#include "screens/modes/guides/guide_tip.h"

namespace UI {
namespace {

// The one value of a guide's saved step beside 0.
constexpr int kPastCheckpoint = 1;

// What a guide does once the player has tapped a step's target.
enum class AfterTap {
  GoOn,
  SaveCheckpoint,
  AwaitHeroList,  // until the hero page's list has a hero to point at
};

struct GuideStep {
  std::string textKey;
  float textY;
  std::string targetPath;  // Or one of the two below.
  AfterTap after = AfterTap::GoOn;
};
using GuideSteps = std::vector<GuideStep>;

constexpr char kWholeScreen[] = "";
constexpr char kFirstHeroCell[] = "the first cell of the hero list";

bool IsSimpleScoreReady() {
  const Handle<HeroPage> heroes = HeroPage::Ins();
  return heroes && heroes->SimpleScroller->Count() > 0;
}

SceneObject* FindTarget(const std::string& targetPath) {
  const Handle<HeroPage> heroes = targetPath == kFirstHeroCell ? HeroPage::Ins() : Handle<HeroPage>();
  const CellHolder* cell = heroes ? heroes->SimpleScroller->VisibleCell(0) : nullptr;
  return cell ? cell->Root.Get() : GuideTip::FindTarget(targetPath);
}

class SteppedGuide : public BaseGuide {
 public:
  // A guide with no steps for after its checkpoint ends there.
  SteppedGuide(std::string name, GuideSteps steps, GuideSteps resumed = {})
      : BaseGuide(std::move(name)), steps(std::move(steps)), resumed(std::move(resumed)) {}

  void CheckGuide() override {
    if (CantGuide()) return;
    if (const char* why = WhyMoot()) return EndMoot(why);
    if (Step != 0 && (Step != kPastCheckpoint || resumed.empty())) {
      IsEnd = true;
      return;
    }
    IsActive = true;
    GuideTip::Ins()->onClick = {*this, &SteppedGuide::OnStepDone};
    StartFreeRoutine(Run());
  }

 private:
  void OnStepDone() {
    GuideTip::Hide();
    isStepDone = true;
  }

  Routine Run() {
    const GuideSteps& sequence = Step == 0 ? steps : resumed;
    for (const GuideStep& step : sequence) {
      // By then the screen that the last tap opened has filled its lists.
      co_await EndOfFrame();
      if (Point(step)) co_await Until([this] { return isStepDone || GuideTip::Ins()->HasLostTarget(); });
      // Asking again would only point at the same first control and lead to the same gap, with every other tap held.
      if (!isStepDone) co_return EndMoot(fmt::format("Null GameObject : {}", step.targetPath));
      if (step.after == AfterTap::SaveCheckpoint) Step = kPastCheckpoint;
      if (step.after == AfterTap::AwaitHeroList) co_await HeroListFilled();
    }
    IsEnd = true;
    Stop();
  }

 protected:
  // Why the guide has nothing left to show, or null.
  virtual const char* WhyMoot() const { return nullptr; }

 private:
  static Routine HeroListFilled() {
    co_await Until([] { return HeroPage::Ins() && HeroPage::Ins()->Object().IsActiveInScene(); });
    // The player may have left the list on an element of which they have no hero.
    HeroPage::Ins()->ClearFilter();
    co_await Until(IsSimpleScoreReady);
  }

  bool Point(const GuideStep& step) {
    isStepDone = false;
    const bool hasTarget = step.targetPath != kWholeScreen;
    SceneObject* target = hasTarget ? FindTarget(step.targetPath) : nullptr;
    if (hasTarget && !target) return false;
    GuideTip::Show(step.textKey.empty() ? "" : LocalizedUtil::T(step.textKey), {0, step.textY}, target, true);
    return true;
  }

  // Frees the one running slot. A guide that has not ended starts again when it is next asked.
  void Stop() {
    GuideTip::Ins()->onClick = {};
    GuideTip::Hide();
    IsActive = false;
  }

  // A guide whose control cannot come any more is over, as if the player had done what it shows.
  void EndMoot(std::string_view why) {
    Log::Warning("{} ends here: {}", GuideName, why);
    IsEnd = true;
    if (IsActive) Stop();
  }

  const GuideSteps steps, resumed;
  bool isStepDone = false;
};

// Shows how to claim a task; there is nothing to show once it has been claimed.
class TaskGuide : public SteppedGuide {
 public:
  using SteppedGuide::SteppedGuide;

 private:
  const char* WhyMoot() const override {
    constexpr int kGuidedTask = 1144;
    const MainTaskInfo* task = Client::Ins()->Task->GetMainTaskInfo(kGuidedTask);
    return !task || task->IsRewared() ? "its task has been claimed" : nullptr;
  }
};

// Waits until the loot box has come, with something in it.
class HookRewardGuide : public SteppedGuide {
 public:
  using SteppedGuide::SteppedGuide;

  void CheckGuide() override {
    constexpr int kLastMapWithoutBox = 1003;
    constexpr int kLeastIdleSeconds = 60;
    GameModule& game = *Client::Ins()->Game;
    if (CantGuide() || game.NowHookMapID() <= kLastMapWithoutBox || game.GetHookTime() < kLeastIdleSeconds) return;
    BattlePage::Ins()->goRewardBox->SetActive(true);
    SteppedGuide::CheckGuide();
  }
};

GuideSteps StepsOf(const std::string& guide) {
  const std::string menu = "GameBoard(Clone)/Bottom/MenuButtons/MenuButton";
  const std::string battlePage = "GameBoard(Clone)/Pages/BattlePage/Bottom/";
  const std::string cardPage = "GameBoard(Clone)/Pages/CardPage/Content/";
  const std::string lineUp = "BattleTeamBoard(Clone)/Conrtent/Bottom/";
  const std::string hero = "HeroDetailBoard(Clone)/";
  const std::map<std::string, GuideSteps> steps{
      {"ShopGuide",
       {{"UI_SHOPGUIDE_CHECKGUIDE", -400, menu},
        {"UI_SHOPGUIDE_CHECKGUIDE_1", 0, cardPage + "DiamondBox/BlueIconButton", AfterTap::SaveCheckpoint},
        {"UI_SHOPGUIDE_CHECKGUIDE_2", 200, cardPage + "NormalBox/RewardBox/BlueIconButton"}}},
      {"FightBossGuide",
       {{"UI_FIGHTBOSSGUIDE_CHECKGUIDE", -400, battlePage + "FightBoss"},
        {"", 0, "LevelInfoDialog(Clone)/Content/Bottom/GreenButton"},
        {"UI_FIGHTBOSSGUIDE_CHECKGUIDE_1", -70,
         lineUp + "List/content/Scroller/ViewPort/Content/Scroller_CellGroupPrefab(Clone)/2"},
        {"UI_FIGHTBOSSGUIDE_CHECKGUIDE_2", -70, lineUp + "FightBoss"}}},
      {"TaskGuide",
       {{"UI_TASKGUIDE_CHECKGUIDE", -400, battlePage + "Task"},
        {"", 0,
         "TaskDialog(Clone)/Content/List/Content/ViewPort/Content/Content_CellGroupPrefab(Clone)/1144/GreenButton"}}},
      {"FastHookGuide",
       {{"UI_FASTHOOKGUIDE_CHECKGUIDE", -400, battlePage + "FastFight"},
        {"UI_FASTHOOKGUIDE_CHECKGUIDE_1", -500, "FastHookDialog(Clone)/Content/Bottom/YellowButton"}}},
      {"HeroEquipGuide",
       {{"UI_HEROEQUIPGUIDE_CHECKGUIDE", -400, menu + " (1)", AfterTap::AwaitHeroList},
        {"", 0, kFirstHeroCell},
        {"UI_HEROEQUIPGUIDE_CHECKGUIDE_1", -180, hero + "Content/Bottom/BGBottom/Btn/UpLevel"},
        {"UI_HEROEQUIPGUIDE_CHECKGUIDE_2", -180, hero + "Content/Bottom/BGBottom/Btn/RedButton"},
        {"UI_HEROEQUIPGUIDE_CHECKGUIDE_3", -180, hero + "Bottom/Background/BtnClose", AfterTap::SaveCheckpoint},
        {"", 200, menu + " (2)"}}},
      {"HeroGradeGuide", {{"UI_HEROGRADEGUIDE_BASEGUIDE_CHECKGUIDE", 0, kWholeScreen}}},
      {"HookRewardGuide",
       {{"UI_HOOKREWARDGUIDE_CHECKGUIDE", 0, battlePage + "RewardBox"},
        {"UI_HOOKREWARDGUIDE_CHECKGUIDE_1", -600, "HookDialog(Clone)/Content/Bottom/GreenButton"}}},
  };
  return steps.at(guide);
}

}  // namespace

std::unique_ptr<BaseGuide> ScreenGuides::Make(const std::string& name) {
  const GuideSteps steps = StepsOf(name);
  if (name == "HookRewardGuide") return std::make_unique<HookRewardGuide>(name, steps);
  if (name == "TaskGuide") return std::make_unique<TaskGuide>(name, steps);
  // The free diamonds are pointed at only once.
  if (name == "ShopGuide") return std::make_unique<SteppedGuide>(name, steps, GuideSteps{steps.front(), steps.back()});
  return std::make_unique<SteppedGuide>(name, steps);
}

}  // namespace UI

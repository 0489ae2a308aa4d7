#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/heroes/hero_info.h"
#include "client/player/player_module.h"
#include "drive/objects.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/input.h"
#include "engine/ui/raycast.h"
#include "modes/guides/guide_module.h"
#include "modes/tasks/task_module.h"
#include "screens/modes/guides/guide_tip.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace GameClient;
using testing::HasSubstr;

class TutorialTest : public ScenarioTest {
 protected:
  static GuideModule& Guides() { return *Client::Ins()->Guide; }

  // One tap of a player who follows the pointer, and between guides does the obvious thing.
  void TakeOneStep() {
    Play("wait 0.6");
    if (Guides().IsGuiding()) {
      ASSERT_NE(Play("guide"), "guide: none\n");
    } else if (IsShown("PrizeBoard")) {
      Play("wait 0.5\ntap PrizeRewardItem\nwait 1\ntap ExitBtn");
    } else if (IsShown("FightBossBoard")) {
      ASSERT_TRUE(PlayUntil([&] { return IsShown("Crest"); }, "wait 1", 120)) << "the boss fight never ended";
      Play("tap Bottom/GreenButton");
    } else if (IsShown("AlphaBG")) {
      Play("back");
    } else {
      Play(IsShown("BattlePage") ? "tap MenuButton (1)" : "tap MenuButton (2)");
    }
  }

  // Returns the number of steps that it took.
  int PlayOpening(int mostSteps = 40) {
    Play("wait 4");
    int steps = 0;
    for (; steps < mostSteps && !Guides().HeroEquipGuide->IsEnd; ++steps) TakeOneStep();
    return steps;
  }

  void EndOpeningGuides() {
    for (const char* name : {"Shop", "FightBoss", "Task", "FastHook", "HeroEquip"}) {
      Play(fmt::format("set {}GuideIsEnd True", name));
    }
  }
};

class TutorialSeedTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialSeedTest, ANewPlayerIsLedFromTheFirstDrawToTheFirstPieceOfEquipment) {
  options.Seed = GetParam();
  Reopen();
  PlayOpening();

  const GameModule& game = *Client::Ins()->Game;
  EXPECT_TRUE(Guides().HeroEquipGuide->IsEnd);
  EXPECT_EQ(game.BattleTeam.Count(), 3);
  EXPECT_EQ(game.NowHookMapID(), 1002);
  EXPECT_TRUE(Client::Ins()->Task->GetMainTaskInfo(1144)->IsRewared());
  const auto raised = std::ranges::find(game.HeroInfos, 2, &HeroInfo::Level);
  ASSERT_NE(raised, game.HeroInfos.end());
  EXPECT_THAT((*raised)->EquipInfos, testing::Contains(testing::NotNull()));
}

// The restart comes after that many taps.
TEST_P(TutorialSeedTest, ARestartAtAnyStepLeavesAGameThatGoesOn) {
  PlayOpening(GetParam());
  Play("restart");
  PlayOpening();
  EXPECT_TRUE(Guides().HeroEquipGuide->IsEnd);
  EXPECT_FALSE(Guides().IsGuiding());
}

INSTANTIATE_TEST_SUITE_P(Numbered, TutorialSeedTest, testing::Range(1, 23));

TEST_F(TutorialTest, TheLootGuideWaitsForTheOfflineRewardAndDoublesTheLootWithoutAVideo) {
  EndOpeningGuides();
  Play("wait 4\nset NowHookMapID 1004\nrestart 3600\nwait 4");
  EXPECT_TRUE(IsShown("OffLineRewardDialog") && !IsShown("finger"));
  Play("back");
  const int loot = Client::Ins()->Game->HookCoin();
  const int coins = Client::Ins()->Player->Coin();
  EXPECT_THAT(Play("guide\nguide\nwait 0.1"), HasSubstr("HookDialog"));
  EXPECT_EQ(Client::Ins()->Player->Coin(), coins + 2 * loot);
  EXPECT_TRUE(Guides().HookRewardGuide->IsEnd && !Guides().IsGuiding());
}

TEST_F(TutorialTest, ReachingTheGradeLimitExplainsGradesOnce) {
  EndOpeningGuides();
  Play("set Coin 100000000\nset Exp 100000000\nwait 4\ntap MenuButton (1)\nwait 0.2\ntap 0\nwait 0.5");
  // The first grade limit is at level 50.
  ASSERT_TRUE(PlayUntil([] { return Guides().IsGuiding(); }, "tap UpLevel", 60)) << "the grade guide never began";
  Play("guide\nwait 0.1");
  EXPECT_TRUE(Guides().HeroGradeGuide->IsEnd && IsShown("HeroDetailBoard"));
}

TEST_F(TutorialTest, TheEquipmentGuideClearsAFilterThatHidesEveryHero) {
  EndOpeningGuides();
  Play("wait 4\ntap MenuButton (1)\nwait 0.2\ntap Shadow");
  Guides().HeroEquipGuide->IsEnd = false;
  Play("tap MenuButton (2)\nguide\nwait 0.6\nguide\nwait 0.6");
  EXPECT_TRUE(IsShown("HeroDetailBoard"));
}

// The quick battle's step would put the box over its button: it goes below the button, where it hides neither the
// button nor the dialog's reward, on a phone and on a tablet.
TEST_F(TutorialTest, TheGuidesWordsStandClearOfTheButtonAndOfTheDialogAroundIt) {
  Play("set ShopGuideIsEnd True\nset FightBossGuideIsEnd True\nset TaskGuideIsEnd True\nset NowHookMapID 1003");
  Play("wait 3\nguide\nwait 1");
  ASSERT_TRUE(IsShown("FastHookDialog"));
  for (const Vec2 screen : {Vec2{540, 960}, Vec2{768, 1024}}) {
    Runtime::Get().SetScreen(screen);
    Play("wait 0.2");
    const Rect box = FindAll("GuideTip/body/box").at(0)->WorldRect();
    EXPECT_FALSE(box.Overlaps(UI::GuideTip::Ins()->Target()->WorldRect()));
    EXPECT_FALSE(box.Overlaps(FindAll("FastHookDialog(Clone)/Content/Above").at(0)->WorldRect()));
    EXPECT_TRUE(FindAll("GuideTip").at(0)->WorldRect().Contains(box.Center()));
  }
}

TEST_F(TutorialTest, ThePointerHoldsTheBackKeyAndFollowsAResizeAndADoubleTapIsOneStep) {
  Play("set ShopGuideIsEnd True\nwait 4");
  Client::Ins()->Game->AddHero(2001, true);
  Play("guide\nwait 1\nback\nwait 0.1");
  ASSERT_TRUE(IsShown("LevelInfoDialog"));
  Runtime::Get().SetScreen({768, 1024});
  Play("wait 0.2");
  const auto tip = UI::GuideTip::Ins();
  const Vec2 target = tip->Target()->WorldRect().Center();
  EXPECT_NEAR(Length(tip->TapArea()->WorldRect().Center() - target), 0, 0.01);

  const Vec2 pixel = ScreenCentreOf(*tip->Target());
  for (int tap = 0; tap < 2; ++tap) {
    Input::PointerDown(pixel);
    Input::PointerUp(pixel);
  }
  Play("wait 0.1");
  EXPECT_EQ(Scenes::Find("Menu")->ChildCount(), 3) << "the main board, the dialog and one line-up board";
}

// Quit right after the step whose place a guide saves, and start again: the guide goes on from that place, so that
// what the step gave for free is not pointed at, nor given, again.
const std::string kBeforeHeroEquip =
    "set ShopGuideIsEnd True\nset FightBossGuideIsEnd True\nset TaskGuideIsEnd True\nset FastHookGuideIsEnd True\n"
    "set Coin 100000";

struct Checkpoint {
  std::string guide;
  std::string setup;                // Lines before the start.
  int steps;                        // Pointer steps taken before the quit.
  int saved;                        // The place saved by then.
  std::vector<std::string> resume;  // Where the pointer goes after the start; nothing for none.
};

void PrintTo(const Checkpoint& row, std::ostream* out) { *out << row.guide; }

class GuideCheckpointTest : public TutorialTest, public testing::WithParamInterface<Checkpoint> {};

TEST_P(GuideCheckpointTest, AGuideGoesOnFromItsSavedStepAfterARestart) {
  const Checkpoint& row = GetParam();
  Play(row.setup + "\nwait 4");
  for (int step = 0; step < row.steps; ++step) ASSERT_NE(Play("guide\nwait 0.6"), "guide: none\n") << step;
  ASSERT_EQ(VorqPlugin::ReadSaved<int>(row.guide + "Step", 0), row.saved);
  const int heroes = std::ssize(Client::Ins()->Game->HeroInfos);

  Play("restart\nwait 4");
  std::vector<std::string> pointed;
  for (size_t step = 0; step <= row.resume.size(); ++step) {
    std::string line = Play("guide\nwait 0.6");
    if (line == "guide: none\n") break;
    pointed.push_back(line.substr(line.rfind('/') + 1, line.size() - line.rfind('/') - 2));
  }
  EXPECT_EQ(pointed, row.resume);
  EXPECT_TRUE(VorqPlugin::ReadSaved<bool>(row.guide + "IsEnd", false));
  EXPECT_FALSE(Guides().IsGuiding());
  EXPECT_LE(std::ssize(Client::Ins()->Game->HeroInfos), heroes + 1) << "at most the normal box's one draw";
}

INSTANTIATE_TEST_SUITE_P(Guides, GuideCheckpointTest,
                         testing::Values(
                             // After the diamond box: the menu, then straight to the normal box.
                             Checkpoint{"ShopGuide", "", 2, 1, {"MenuButton", "BlueIconButton"}},
                             // After closing the hero board: the guide is over, and no other is due.
                             Checkpoint{"HeroEquipGuide", kBeforeHeroEquip, 5, 1, {}},
                             // Before it: the guide begins again.
                             Checkpoint{"HeroEquipGuide",
                                        kBeforeHeroEquip,
                                        4,
                                        0,
                                        {"MenuButton (1)", "0", "UpLevel", "RedButton", "BtnClose", "MenuButton (2)"}}),
                         [](const auto& info) {
                           return fmt::format("{}After{}Steps", info.param.guide, info.param.steps);
                         });

// A guide whose control cannot come any more ends for good, says so once and leaves the taps to the player; the next
// guide takes its turn. Each row follows the pointer, then takes the next control away, by the game's own rules where
// they can do it.
struct OutOfReach {
  std::string guide;
  std::string setup;  // Lines before the start.
  std::string reach;  // Lines that take the guide to its gap.
  std::string hide;   // Switched off then, if any.
  std::string then;   // What the player does next, with taps that the guide would have held.
  std::string next;   // Where the pointer goes then; empty for nowhere.
};

void PrintTo(const OutOfReach& row, std::ostream* out) { *out << row.guide; }

class GuideOutOfReachTest : public TutorialTest, public testing::WithParamInterface<OutOfReach> {
 protected:
  static const BaseGuide& GuideNamed(std::string_view name) {
    const GuideModule& guides = Guides();
    const std::initializer_list<BaseGuide*> all{guides.ShopGuide.Get(),      guides.FightBossGuide.Get(),
                                                guides.TaskGuide.Get(),      guides.FastHookGuide.Get(),
                                                guides.HeroEquipGuide.Get(), guides.HeroGradeGuide.Get(),
                                                guides.HookRewardGuide.Get()};
    return **std::ranges::find(all, name, &BaseGuide::GuideName);
  }
};

TEST_P(GuideOutOfReachTest, EndsTheGuideOnceAndTheGameGoesOn) {
  const OutOfReach& row = GetParam();
  Play(row.setup + "\nwait 4\n" + row.reach);
  if (!row.hide.empty()) FindAll(row.hide).at(0)->SetActive(false);
  Play("wait 0.5");

  const BaseGuide& guide = GuideNamed(row.guide);
  EXPECT_TRUE(guide.IsEnd.Get() && !guide.IsActive);
  EXPECT_EQ(std::ranges::count_if(logLines, [&](const std::string& line) { return line.starts_with(row.guide); }), 1);
  const std::string pointer = Play(row.then + "\nguide");
  if (!row.next.empty()) {
    EXPECT_THAT(pointer, HasSubstr(row.next));
  } else {
    EXPECT_EQ(pointer, "guide: none\n");
    Play("tap Settings\nwait 0.3");
    EXPECT_TRUE(IsShown("SettingDialog"));
  }
}

const std::string kBeforeFastHook = "set ShopGuideIsEnd True\nset FightBossGuideIsEnd True\nset TaskGuideIsEnd True";
const std::string kBeforeHookReward =
    kBeforeFastHook + "\nset FastHookGuideIsEnd True\nset HeroEquipGuideIsEnd True\nset NowHookMapID 1004";

INSTANTIATE_TEST_SUITE_P(
    Guides, GuideOutOfReachTest,
    testing::Values(
        OutOfReach{"ShopGuide", "", "guide", "CardPage/Content/DiamondBox/BlueIconButton", "tap MenuButton (2)",
                   "FightBoss"},
        // Nothing was drawn, so the line-up has no third hero.
        OutOfReach{"FightBossGuide", "set ShopGuideIsEnd True", "guide\nwait 0.3\nguide", "", "back", "Task"},
        OutOfReach{"TaskGuide", "set ShopGuideIsEnd True\nset FightBossGuideIsEnd True\nset Task_IsRewared1144 True",
                   "", "", "", "FastFight"},
        OutOfReach{"FastHookGuide", kBeforeFastHook, "guide", "FastHookDialog/Content/Bottom/YellowButton", "back",
                   "MenuButton (1)"},
        OutOfReach{"HeroEquipGuide", kBeforeFastHook + "\nset FastHookGuideIsEnd True\nset NowHookMapID 1004",
                   "guide\nwait 0.3\nguide", "HeroDetailBoard/Content/Bottom/BGBottom/Btn/UpLevel",
                   "skip 120\nback\ntap MenuButton (2)", "RewardBox"},
        // The clock went back, so the box only says that there is nothing in it yet.
        OutOfReach{"HookRewardGuide", kBeforeHookReward,
                   "skip 3600\nrestart\nwait 4\nback\nwait 0.5\nskip -7200\nguide\nwait 0.3", "", "", ""}),
    [](const auto& info) { return info.param.guide; });

// Its one step points at nothing, so that whatever has gone from under it, a tap anywhere ends it.
TEST_F(TutorialTest, TheGradeGuideAskedAwayFromItsBoardTakesOneTapAndTheGameGoesOn) {
  EndOpeningGuides();
  Play("wait 4");
  Guides().HeroGradeGuide->CheckGuide();
  Play("wait 0.5\ntap-at 270 300\nwait 0.3\ntap Settings\nwait 0.3");
  EXPECT_TRUE(Guides().HeroGradeGuide->IsEnd && !Guides().IsGuiding());
  EXPECT_TRUE(IsShown("SettingDialog"));
}

}  // namespace
}  // namespace Drive

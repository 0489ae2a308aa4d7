// Dialogs that pay for a video, against the player who is quicker than the video: the dialog closed before the video
// ends, the plain claim and the video claim tapped in one frame, and the plain claim tapped while the video plays. In
// each the reward is paid once, and the late answer touches no screen.
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/client_ports.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/skills/skill_info.h"
#include "client/util/time_util.h"
#include "drive/objects.h"
#include "engine/ui/input.h"
#include "framework/ui_stack/ui_behaviour.h"
#include "modes/arena/pvp_module.h"
#include "modes/cards/prize_module.h"
#include "modes/pve/pve_module.h"
#include "modes/shop/shop_module.h"
#include "support/held_videos.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace GameClient;

using Race = VideoRace;

struct VideoDialog {
  std::string name;
  std::string open;            // Lines that open it; "restart" lines bring a time away.
  std::string video;           // The video claim's button.
  std::string plain;           // The plain claim's button, if any.
  std::string close = "back";  // The line that closes it without a claim.
  std::string spot;            // Which of its videos, where it has more than one.
};

void PrintTo(const VideoDialog& row, std::ostream* out) { *out << row.name; }

class LateAnswersTest : public ScenarioTest, public testing::WithParamInterface<std::tuple<VideoDialog, Race>> {
 protected:
  void SetUp() override { Play("set NowHookMapID 1004\nset Diamond 10000"); }

  // Everything a claim can pay, or take.
  static std::vector<int64_t> Holdings() {
    const Client& client = *Client::Ins();
    return {client.Player->Coin(),
            client.Player->Diamond(),
            client.Player->Exp(),
            std::ssize(client.Game->HeroInfos),
            std::ssize(client.Bag->GetEquipsInBag()),
            client.Shop->TodayRefreshTimes.Get(),
            client.Equip->EquipID(),  // pieces rolled, as by a restock
            client.PVE->FreeChallengeNum,
            client.PVP->TodayEnterPVPTimes.Get(),
            client.Prize->UseVideoOnceTimes.Get(),
            client.Prize->UseCardDiamondTimes.Get(),
            SkillSteps()};
  }
  // The levels and ranks of the first hero's skills, which a skill dialog raises.
  static int64_t SkillSteps() {
    int64_t steps = 0;
    for (const SkillPtr& skill : Client::Ins()->Game->HeroInfos.front()->SkillInfos())
      steps += skill->Level + skill->Rank;
    return steps;
  }
  static std::vector<int64_t> Since(const std::vector<int64_t>& before) {
    std::vector<int64_t> change = Holdings();
    for (size_t i = 0; i < change.size(); ++i) change[i] -= before[i];
    return change;
  }

  // Opens the dialog afresh: with idle loot of two and a half hours, and its time away when it needs a restart.
  void Open(const VideoDialog& row) {
    Play("restart");
    driver->StartPastTutorial();
    if (row.open.starts_with("restart")) {
      Play(row.open);
      driver->StartPastTutorial();
    }
    videos = &ClientAdverts::Install<HeldVideos>();
    Client::Ins()->Game->SetHookStartTime(TimeUtil::Timestamp() - 9000);
    // No free revival in the trials and no entry left in the arena, so that each takes a video.
    Client::Ins()->PVE->FreeChallengeNum = 0;
    Client::Ins()->PVP->TodayEnterPVPTimes = PVPModule::TodayCanEnterPVPTimes;
    Client::Ins()->Prize->UseCardDiamondTimes = 0;  // each diamond box of the day pays more than the one before
    if (!row.open.starts_with("restart")) Play(row.open);
    Play("wait 0.5");
    ASSERT_TRUE(IsShown(row.name)) << row.name;
  }
  void Press(std::string_view path) {
    const Vec2 spot = FindTapPoint(path);
    Input::PointerDown(spot);
    Input::PointerUp(spot);
  }
  void EndVideos() {
    for (const auto& video : std::exchange(videos->Playing, {})) video.OnFinish(true);
    Play("wait 0.5");
  }

  // What one claim pays, alone.
  std::vector<int64_t> Alone(const VideoDialog& row, const std::string& button) {
    Open(row);
    const std::vector<int64_t> before = Holdings();
    Play(fmt::format("tap {}\nwait 0.5", button));
    EndVideos();
    return Since(before);
  }

  HeldVideos* videos = nullptr;
};

TEST_P(LateAnswersTest, AClaimIsPaidOnceAndALateAnswerTouchesNoScreen) {
  const auto& [row, race] = GetParam();
  const std::vector<int64_t> byVideo = Alone(row, row.video);
  ASSERT_NE(byVideo, std::vector<int64_t>(byVideo.size())) << "the video pays something";
  const std::optional<std::vector<int64_t>> byPlain =
      row.plain.empty() ? std::nullopt : std::optional(Alone(row, row.plain));

  Open(row);
  const std::vector<int64_t> before = Holdings();
  switch (race) {
    case Race::ClosedFirst:
      Play(fmt::format("tap {}\nwait 0.5\n{}\nwait 0.5\ntap MenuButton (2)\nwait 0.5\ntap Settings\nwait 0.5",
                       row.video, row.close));
      ASSERT_FALSE(IsShown(row.name));
      ASSERT_TRUE(IsShown("SettingDialog"));
      EndVideos();
      EXPECT_EQ(Since(before), byVideo) << "the video's reward is not lost with its dialog";
      EXPECT_TRUE(IsShown("SettingDialog")) << "the late answer closes only its own dialog";
      break;
    case Race::BothInOneFrame:
      Press(row.plain);
      Press(row.video);
      Play("wait 0.5");
      EndVideos();
      EXPECT_THAT(Since(before), testing::AnyOf(*byPlain, byVideo));
      break;
    case Race::PlainWhileTheVideoPlays:
      Play(fmt::format("tap {}\nwait 0.5", row.video));
      Press(row.plain);
      Play("wait 0.5");
      EndVideos();
      EXPECT_THAT(Since(before), testing::AnyOf(*byPlain, byVideo));
      break;
  }
  // The skill dialog stays open for the next step; a claim closes the others.
  if (row.name != "UpSkillDialog") {
    EXPECT_FALSE(IsShown(row.name));
  }
}

const VideoDialog kDialogs[] = {
    {"HookDialog", "tap Bottom/RewardBox", "HookDialog/Content/Bottom/GreenButton", "HookDialog/Content/Bottom/Claim"},
    {"OffLineRewardDialog", "restart 5400", "OffLineRewardDialog/Content/Bottom/BlueButton",
     "OffLineRewardDialog/Content/Bottom/GreenButton"},
    {"ShopRefreshDialog", "tap MenuButton (4)\nwait 0.5\ntap Bottom/Refresh",
     "ShopRefreshDialog/Content/Bottom/BlueButton", "ShopRefreshDialog/Content/Bottom/YellowButton"},
    {"FastHookDialog", "tap Bottom/FastFight", "FastHookDialog/Content/Bottom/YellowButton", ""},
    {"UpSkillDialog", "open UI/UpSkillDialog", "UpSkillDialog/Content/Bottom/Video/BlueButton", ""},
    {"CardPage", "open UI/Pages/CardPage", "CardPage/Content/DiamondBox/BlueIconButton", "", "tap MenuButton (2)",
     "Diamonds"},
    {"CardPage", "open UI/Pages/CardPage", "CardPage/Content/NormalBox/RewardBox/Video", "", "tap MenuButton (2)",
     "Draw"},
    {"PVPStartDialog", "open UI/PVPStartDialog", "PVPStartDialog/Content/Bottom/More", ""},
    // The win's plain claim pays nothing more than the fight did, so only its close races the video.
    {"PVPWinDialog", "open UI/PVPWinDialog", "PVPWinDialog/Content/Bottom/Double", ""},
    {"PVELoseDialog", "open UI/PVELoseDialog", "PVELoseDialog/Content/Bottom/VideoRelive", "",
     "tap PVELoseDialog/Content/Bottom/Leave"},
};

// Every dialog closed first; the races of two claims where there are two.
std::vector<std::tuple<VideoDialog, Race>> Cases() {
  std::vector<std::tuple<VideoDialog, Race>> cases;
  for (const VideoDialog& dialog : kDialogs) {
    for (const Race race : {Race::ClosedFirst, Race::BothInOneFrame, Race::PlainWhileTheVideoPlays}) {
      if (race == Race::ClosedFirst || !dialog.plain.empty()) cases.emplace_back(dialog, race);
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LateAnswersTest, testing::ValuesIn(Cases()), [](const auto& info) {
  return std::get<0>(info.param).name + std::get<0>(info.param).spot + NameOf(std::get<1>(info.param));
});

// Screens that wait on a timer, closed before it runs out, however they close: the wait ends with its screen, touches
// nothing, pays nothing, and leaves the game to the player's next taps.
struct TimedScreen {
  std::string name;
  std::string open;
  float waitsUpTo;    // seconds, the longest of its timers
  std::string opens;  // what its timer opens, if anything
};

void PrintTo(const TimedScreen& row, std::ostream* out) { *out << row.name; }

class TimedScreensTest : public ScenarioTest, public testing::WithParamInterface<TimedScreen> {};

TEST_P(TimedScreensTest, AScreenClosedBeforeItsTimerLeavesTheGameAsItWas) {
  const TimedScreen& row = GetParam();
  driver->StartPastTutorial();
  Play(row.open + "\nwait 0.1");
  ASSERT_TRUE(IsShown(row.name));
  const auto holdings = [] {
    const Client& client = *Client::Ins();
    return std::vector<int64_t>{client.Player->Coin(),
                                client.Player->Diamond(),
                                client.Player->Exp(),
                                std::ssize(client.Game->HeroInfos),
                                std::ssize(client.Bag->GetEquipsInBag()),
                                client.PVP->TodayEnterPVPTimes.Get()};
  };
  const std::vector<int64_t> before = holdings();
  FindAll(row.name).at(0)->GetComponent<VorqUI::UIBehaviour>()->Close();
  Play(fmt::format("wait {}", row.waitsUpTo + 1));
  EXPECT_FALSE(IsShown(row.name));
  if (!row.opens.empty()) {
    EXPECT_FALSE(IsShown(row.opens));
  }
  EXPECT_EQ(holdings(), before);
  Play("tap MenuButton (2)\nwait 0.5\ntap Settings\nwait 0.5");
  EXPECT_TRUE(IsShown("SettingDialog"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TimedScreensTest,
                         testing::Values(TimedScreen{"FightBossBoard", "open UI/FightBossBoard", 0.3f},
                                         TimedScreen{"PVPFightBoard", "open UI/PVPFightBoard", 3},
                                         TimedScreen{"PrizeBoard", "open UI/PrizeBoard", 3},
                                         TimedScreen{"BrivoAdDialog", "open UI/BrivoAdDialog", 3},
                                         TimedScreen{"PVPMatchDialog", "open UI/PVPMatchDialog", 2, "PVPFightBoard"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Drive

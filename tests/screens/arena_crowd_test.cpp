// Every hero fights in the arena. However many there are, both sides stand apart and named from the first frame, each
// figure with a bar of its own, and none of that touches the fight.
#include "battle/crowd.h"
#include "battle/figures/components.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "battle/hud/hud_bar.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "engine/storage/preference_file.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace Game;
using namespace GameClient;

constexpr float kMiddle = 0;
constexpr float kLeastApart = 1;  // World units between the feet of two figures of one side.

GameInfoBase& Battle() { return *GameManager::GameInfo(); }

class ArenaCrowdTest : public ScenarioTest {
 protected:
  // A fresh game in a folder of its own, whose player owns `heroes` heroes of every kind; the arena copies them.
  void Begin(int heroes, const std::string& folder, GameMode mode = GameMode::Pvp, bool isDrawnApart = true) {
    options.DataDir = dataDir.Path() / folder;
    Reopen();
    Crowd::SetOn(isDrawnApart);
    driver->StartPastTutorial();
    constexpr std::array kKinds{1001, 1002, 1003, 2001, 2004, 3001, 3005, 4002, 4004, 5001, 5003, 5005};
    GameModule& roster = *Client::Ins()->Game;
    for (size_t i = roster.HeroInfos.size(); i < static_cast<size_t>(heroes); ++i) {
      const HeroPtr hero = roster.AddHero(kKinds[i % kKinds.size()], false);
      hero->Level = 20 + static_cast<int>(i);
      hero->CalcAttr();
    }
    Play(mode == GameMode::Pvp ? "tap Arena\nwait 0.5\ntap Bottom/Start"
                               : "tap Trials\nwait 0.5\ntap PVEBoard/Bottom/Start");
    ASSERT_TRUE(driver->RunUntil([mode] { return GameManager::Ins()->Mode == mode; }, 3));
  }

  // What the fight has done to every figure, and where the rules have put it.
  static std::string Outcome() {
    std::string outcome = fmt::format("{:.4f} left\n", Battle().LimitTime);
    for (const auto& figure : Battle().AllCharacters) {
      outcome += fmt::format("{} {} {:.4f} {:.4f}\n", figure->HeroInfo->Data->ID, figure->health->HP,
                             figure->Position().x, figure->Position().y);
    }
    return outcome;
  }
};

// The trials set every hero against one boss.
TEST_F(ArenaCrowdTest, BothSidesStandApartAndNamedFromTheFirstFrame) {
  const std::pair<GameMode, int> cases[] = {
      {GameMode::Pvp, 6}, {GameMode::Pvp, 13}, {GameMode::Pvp, 40}, {GameMode::Pve, 13}};
  for (const auto& [mode, heroes] : cases) {
    const bool isArena = mode == GameMode::Pvp;
    SCOPED_TRACE(fmt::format("{} heroes in the {}", heroes, isArena ? "arena" : "trials"));
    Begin(heroes, fmt::format("{}-{}", isArena, heroes), mode);
    driver->RunFrames(1);
    EXPECT_EQ(IsShown("PVPFightBoard/goVs"), isArena);
    ASSERT_EQ(Battle().MyTeam.LivingMembers().size(), static_cast<size_t>(heroes));

    std::vector<Rect> bars;
    int onTheWrongSide = 0;
    int tooClose = 0;
    for (const GameTeam* side : {&Battle().MyTeam, &Battle().EnemyTeam}) {
      const bool isLeft = side == &Battle().MyTeam;
      const Characters members = side->LivingMembers();
      for (size_t i = 0; i < members.size(); ++i) {
        const Vec2 at = members[i]->DrawnPosition();
        onTheWrongSide += (at.x < kMiddle) != isLeft;
        for (size_t j = 0; j < i; ++j) tooClose += Length(at - Vec2(members[j]->DrawnPosition())) < kLeastApart;
        const HUDBar* bar = members[i]->health->HudBar();
        ASSERT_NE(bar, nullptr) << members[i]->HeroInfo->Data->ID << " has no bar";
        bars.push_back(bar->Object().WorldRect());
      }
    }
    int overlapping = 0;
    for (size_t i = 0; i < bars.size(); ++i) {
      for (size_t j = 0; j < i; ++j) overlapping += bars[i].Overlaps(bars[j]);
    }
    EXPECT_EQ(onTheWrongSide, 0);
    EXPECT_EQ(tooClose, 0);
    EXPECT_EQ(overlapping, 0);
  }
}

TEST_F(ArenaCrowdTest, ThePictureLeavesTheFightAndTheSaveAsTheyWere) {
  std::array<std::string, 2> outcomes;
  std::array<PreferenceFile::Values, 2> saves;
  for (const bool isDrawnApart : {true, false}) {
    const std::string folder = isDrawnApart ? "apart" : "piled";
    Begin(13, folder, GameMode::Pvp, isDrawnApart);
    // Drawn apart, they stand in two bodies; not, every hero stands where the rules put it.
    EXPECT_EQ(Battle().MyTeam.Members().front()->DrawnOffset() != Vec2{0}, isDrawnApart);
    ASSERT_TRUE(driver->RunUntil([] { return Battle().IsGameEnd; }, 121));
    outcomes[isDrawnApart] = Outcome();
    Play("wait 1\ntap Bottom/OK\nwait 1");
    driver.reset();
    PreferenceFile(dataDir.Path() / folder, saves[isDrawnApart]);
  }
  EXPECT_EQ(outcomes[true], outcomes[false]);
  EXPECT_EQ(saves[true], saves[false]);
  EXPECT_GT(saves[true].size(), 20);
}

}  // namespace
}  // namespace Drive

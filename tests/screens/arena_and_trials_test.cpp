// The arena and the boss challenges, played by taps. Where a test needs a certain result it strikes one side down.
#include "battle/figures/components.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "battle/hud/hud_bar.h"
#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/start/mod_menu.h"
#include "framework/localisation/localized_util.h"
#include "host/video_network.h"
#include "modes/arena/pvp_module.h"
#include "modes/pve/pve_module.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace Game;
using testing::AllOf;
using testing::HasSubstr;

class ModeTest : public ScenarioTest {
 protected:
  // These look up their object at each call. Tests restart the game and move from one battle to
  // another, so a reference kept across such a step could point to something gone.
  static GameModule& Heroes() { return *Client::Ins()->Game; }
  static PlayerModule& Player() { return *Client::Ins()->Player; }
  static GameInfoBase& Battle() { return *GameManager::GameInfo(); }

  void Tap(std::string_view path) { Play(fmt::format("tap {}\nwait 0.6", path)); }

  // Throws where an ASSERT would only leave this helper: the test ends here instead of tapping on
  // screens that never came. The pause afterwards lets the screen finish opening.
  void WaitFor(std::string_view path, float seconds = 5) {
    if (!driver->RunUntil([&] { return IsShown(path); }, seconds)) throw std::runtime_error(fmt::format("no {}", path));
    Play("wait 0.6");
  }

  // An ASSERT that fails here returns to the test, which then carries on. The two seconds on top
  // of the video's length leave room for its sheet to close.
  void WatchTheVideo() {
    ASSERT_TRUE(IsShown("VideoSheet"));
    ASSERT_TRUE(driver->RunUntil([&] { return !IsShown("VideoSheet"); }, Host::VideoNetwork::VideoSeconds + 2));
    Play("wait 0.3");
  }

  // With true the player's heroes fall, with false their enemies. Both sides need at least one
  // member, since the first of the other side is named as the striker.
  static void Fell(bool heroes) {
    Character& striker = *(heroes ? Battle().EnemyTeam : Battle().MyTeam).Members().front();
    // Walks through a copy, so a figure that leaves its team as it falls does not disturb the
    // loop. Each one takes its whole remaining health as damage.
    for (const auto& victim : std::vector((heroes ? Battle().MyTeam : Battle().EnemyTeam).Members())) {
      victim->health->RealDamage(striker, victim->health->HP);
    }
  }

  // Checks that a finished fight has left nothing behind. The pool may have only as many figures
  // out as there are characters in the idle battle, so one not returned shows as a surplus.
  void ExpectOnlyTheIdleFight() {
    Play("wait 3");
    const GameManager& director = *GameManager::Ins();
    EXPECT_EQ(director.Mode, GameMode::Normal);
    EXPECT_TRUE(IsShown("BattlePage"));
    EXPECT_EQ(std::ssize(Battle().MyTeam.Members()), Heroes().BattleTeam.Count());
    EXPECT_EQ(director.HerosPool->SpawnedCount(), std::ssize(Battle().AllCharacters));
    const auto bars = UI::ModMenu::Ins()->goHUDRoot->GetComponentsInChildren<HUDBar>();
    // At most as many bars as characters, not exactly as many: a character need not have a visible
    // bar, but a bar without a character is a leftover.
    EXPECT_LE(std::ranges::count_if(bars, [](const HUDBar* bar) { return bar->Object().IsActiveInScene(); }),
              std::ssize(Battle().AllCharacters));
  }
};

class ArenaTest : public ModeTest {
 protected:
  static PVPModule& Arena() { return *Client::Ins()->PVP; }

  // The start dialog may be open already, as it is after the video for the buff, and then the
  // arena button is not tapped again.
  void StartAFight() {
    if (!IsShown("PVPStartDialog")) Tap("BattlePage/Bottom/Arena");
    Tap("Bottom/Start");
    WaitFor("PVPFightBoard");
  }
};

TEST_F(ArenaTest, AHighGradeIsNotCountedTwiceForTheRivals) {
  driver->StartPastTutorial();
  const HeroPtr hero = Heroes().HeroInfos.front();
  hero->Grade = GradeType::Orange;
  // The grade counts in NowAttr only after this, so it must come before the fight is set up and
  // before the health is read for the comparison.
  hero->CalcAttr();
  StartAFight();
  const int health = hero->NowAttr.HP;
  // With 1,000 health of one's own, a rival may have between 400 and 1,600. The range leaves room
  // for chance, but not for a high grade applied twice.
  EXPECT_THAT(Battle().EnemyTeam.Members().front()->health->MaxHP,
              testing::AllOf(testing::Gt(0.4 * health), testing::Lt(1.6 * health)));
}

TEST_F(ArenaTest, AWinPaysAndALossCostsAndEveryWayOutLeavesOnce) {
  driver->StartPastTutorial();
  // Fills the team up to the 30 checked below. The numbers run through five thousands and three
  // endings, so they repeat after 15: i = 7 gives 3002, and i = 15 gives 1001 again.
  for (int i = 0; i < 28; ++i) Heroes().AddHero(1001 + i % 5 * 1000 + i % 3, true);
  const auto ownHealth = Heroes().HeroInfos.front()->NowAttr.HP;
  const int diamonds = Player().Diamond();

  Tap("BattlePage/Bottom/Arena");
  Tap("Bottom/Buff");
  WatchTheVideo();
  EXPECT_TRUE(Arena().NowBuff);
  StartAFight();
  EXPECT_EQ(Battle().MyTeam.Members().size(), 30u);
  EXPECT_EQ(Battle().EnemyTeam.Members().size(), 30u);
  Fell(false);
  WaitFor("PVPWinDialog");
  // The score starts at 200, and a win here pays one diamond for each point gained. The video then
  // pays the same amount once more.
  const int gain = Arena().MySocre - 200;
  EXPECT_GT(gain, 0);
  EXPECT_EQ(Player().Diamond(), diamonds + gain);
  Tap("Bottom/Double");
  WatchTheVideo();
  EXPECT_EQ(Player().Diamond(), diamonds + 2 * gain);
  EXPECT_FALSE(Arena().NowBuff);
  // The buff raised the heroes for one fight only: their health must be back at the value noted
  // before it.
  EXPECT_EQ(Heroes().HeroInfos.front()->NowAttr.HP, ownHealth);
  ExpectOnlyTheIdleFight();

  for (const char* wayOut : {"tap Bottom/OK", "back", "tap-at 20 940"}) {
    SCOPED_TRACE(wayOut);
    const int score = Arena().MySocre;
    const int rank = Arena().RankIndex;
    StartAFight();
    Fell(true);
    WaitFor("PVPLoseDialog");
    EXPECT_LT(Arena().MySocre, score);
    // The sign is U+2212, the true minus, so a hyphen in the dialog would not match.
    EXPECT_EQ(TextAt("PVPLoseDialog(Clone)/Content/Above/Paper/Score/Text"),
              "\u2212" + std::to_string(score - Arena().MySocre));
    EXPECT_GE(Arena().RankIndex, rank);
    Play(wayOut);
    ExpectOnlyTheIdleFight();
  }
  // One win and three losses. A way out that left twice, or started another fight, would raise the
  // count.
  EXPECT_EQ(Arena().AllPVPTimes, 4);
  EXPECT_EQ(Player().Diamond(), diamonds + 2 * gain);
}

TEST_F(ArenaTest, TheDaysFightsRunOutAndAVideoOrANewDayBringsMore) {
  // Cut off in the middle on purpose, and set before the start so that it is what the game loads.
  // An error must be logged and a full list of 50 rivals must stand in its place.
  Play("set PVPRankInfos [{\"Name\":");
  driver->StartPastTutorial();
  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_EQ(Arena().PvpRankInfos.size(), 50u);

  Tap("BattlePage/Bottom/Arena");
  Tap("Bottom/Start");
  // Cancelling uses up none of the day's fights: the loop below still plays the full number.
  Play("tap Bottom/Cancel\nwait 3");
  EXPECT_EQ(GameManager::Ins()->Mode, GameMode::Normal);

  // These are fought out.
  for (int fight = 0; fight < PVPModule::TodayCanEnterPVPTimes; ++fight) {
    StartAFight();
    // Nobody is struck down here, so the wait has to cover a whole fight.
    WaitFor("Bottom/OK", 125);
    Tap("Bottom/OK");
  }
  Play("restart\nwait 5");
  Tap("BattlePage/Bottom/Arena");
  EXPECT_FALSE(IsShown("Bottom/Start"));
  Tap("Bottom/More");
  WatchTheVideo();
  EXPECT_TRUE(IsShown("Bottom/Start"));
  EXPECT_THAT(TextAt("PVPStartDialog"), testing::HasSubstr("1/5"));
  // 86,400 seconds are one day, which brings back all five fights.
  Play("skip 86400\nwait 3");
  EXPECT_EQ(Arena().LeftTimes(), 5);
}

TEST_F(ArenaTest, TheScoreMovesByTheOdds) {
  driver->StartPastTutorial();
  // Between equals the score moves by 20 at 200 points and by 16 at 201. Beating a stronger rival
  // brings more, 28, and beating a far weaker one nothing. Diamonds are the gain times a factor
  // for the rank: 16 × 150 = 2400 at rank 1, 28 × 2 = 56 at rank 8000, 20 × 1 at 30000. A loss
  // pays none.
  const struct {
    int Mine, Rival, Rank;
    bool IsWin;
    int Change, Diamonds;
  } cases[] = {{200, 200, 30000, true, 20, 20},
               {200, 200, 30000, false, -20, 0},
               {201, 201, 1, true, 16, 2400},
               {1400, 1800, 8000, true, 28, 56},
               {2400, 1, 50, true, 0, 0}};
  for (const auto& fight : cases) {
    SCOPED_TRACE(fight.Mine);
    // All three values are set anew for each case, because the calculation itself changes them.
    Arena().MySocre = fight.Mine;
    Arena().RankIndex = fight.Rank;
    Arena().AIScore = fight.Rival;
    Arena().CalcScoreAndRank(fight.IsWin);
    EXPECT_EQ(Arena().MySocre - fight.Mine, fight.Change);
    EXPECT_EQ(Arena().DiamondReward, fight.Diamonds);
  }
}

// The rivals' team names and the default player name are those of the language of the moment, after a change in the
// settings and in a list saved before names followed the language.
TEST_F(ArenaTest, TeamNamesAndTheDefaultNameFollowTheLanguage) {
  const auto shownNames = [&] {
    Tap("BattlePage/Bottom/Arena");
    std::string text = TextAt("PVPStartDialog");
    Play("back\nwait 0.5");
    return text;
  };
  const auto choose = [&](const char* option) {
    Play(fmt::format("tap Settings\nwait 0.5\ntap Dropdown\nwait 0.3\ntap {}\nwait 1", option));
    ASSERT_TRUE(driver->RunUntil([&] { return IsShown("BattlePage") && !IsShown("Loading"); }, 10));
    Play("wait 0.5");
  };
  // Finds the team by its rank and not by its place in the list. The result is used unchecked, so
  // a team of rank 1 must exist.
  const auto firstTeam = [] { return std::ranges::find(Arena().PvpRankDatas, 1, &PVPRankData::RankIndex)->Name; };
  // Saved by an older build, in Chinese: a team of the table, a team of no table, and the default name.
  Play(
      "set PVPRankInfos [{\"Name\":\"最后的余烬\",\"FlagIndex\":0,\"Score\":2650},"
      "{\"Name\":\"Nobody Knows\",\"FlagIndex\":1,\"Score\":2500}]\nset name 旅人小队");
  driver->StartPastTutorial();
  EXPECT_THAT(shownNames(), AllOf(HasSubstr("The Last Embers"), HasSubstr("Nobody Knows"), HasSubstr("Wanderers")));
  // A team known from the table is now saved by its row, from which its name can be given in any
  // language.
  EXPECT_THAT(Play("get PVPRankInfos"), HasSubstr("\"Row\":1"));

  for (const char* language : {"Option0", "Option1", "Option2"}) {
    SCOPED_TRACE(language);
    choose(language);
    const std::string shown = shownNames();
    EXPECT_THAT(shown, AllOf(HasSubstr(firstTeam()), HasSubstr(VorqPlugin::LocalizedUtil::T("NAMECLICK_ONENABLE"))));
    // Both sides are true when the English name is absent and the language is another one, and
    // both false for Option2, so one line covers all three languages.
    EXPECT_EQ(shown.find("The Last Embers") == std::string::npos, language != std::string("Option2"));
    EXPECT_EQ(TextAt("NamePlate/txtName"), VorqPlugin::LocalizedUtil::T("NAMECLICK_ONENABLE"));
  }
  // A name of the player's own is theirs in every language.
  Player().SetName("Kestrel");
  choose("Option0");
  EXPECT_THAT(shownNames(), HasSubstr("Kestrel"));
}

class TrialsTest : public ModeTest {
 protected:
  static PVEModule& Trials() { return *Client::Ins()->PVE; }
  static CharacterHealth& Boss() { return *Battle().EnemyTeam.Members().at(0)->health; }

  // Whatever a card can pay.
  static std::array<int, 3> Wealth() {
    return {Player().Coin(), Player().Diamond(), static_cast<int>(Client::Ins()->Equip->MyUnEquips().size())};
  }

  // Coins and diamonds count as one payment each if they grew, by whatever amount, while equipment
  // counts by the piece. Coins from 100 to 150 and one new piece would make 2.
  static int PaymentsSince(const std::array<int, 3>& before) {
    const std::array<int, 3> now = Wealth();
    return (now[0] > before[0]) + (now[1] > before[1]) + (now[2] - before[2]);
  }

  void Challenge() {
    Tap("Trials");
    Tap("PVEBoard/Bottom/Start");
  }
};

// The next chapter is locked, and says which chapter opens it.
TEST_F(TrialsTest, ALockedChapterSaysWhatOpensIt) {
  driver->StartPastTutorial();
  Tap("Trials");
  ASSERT_TRUE(IsShown("goChapterLock/Lock"));
  EXPECT_EQ(TextAt("goChapterLock/Needs"), "Clear chapter 1");
}

TEST_F(TrialsTest, ABossKeepsItsWoundsThroughRelivesAndRestarts) {
  Play("set NowPveMapData 1006");
  driver->StartPastTutorial();
  Trials().FreeChallengeNum = 2;
  Challenge();
  // Takes half of the boss's full health, so that there is a wound to recognise after each relive
  // and after the restart.
  Boss().RealDamage(*Battle().MyTeam.Members().front(), Boss().MaxHP / 2);

  // The first relive comes while the fallen are on their way to the pool, the second when they are there.
  WaitFor("PVELoseDialog", 31);
  Play("tap Bottom/Relive\nwait 0.1");
  EXPECT_TRUE(Battle().MyTeam.IsAnyAlive());
  // A relive also starts the clock again, so the wait of 31 seconds below has to last through a
  // full time limit.
  EXPECT_GT(Battle().LimitTime, 29);
  WaitFor("PVELoseDialog", 31);
  Play("wait 3");
  EXPECT_FALSE(IsShown("Bottom/Relive"));
  Tap("Bottom/VideoRelive");
  WatchTheVideo();
  EXPECT_TRUE(Battle().MyTeam.IsAnyAlive());
  WaitFor("PVELoseDialog", 31);
  const float left = Trials().ResidualBossHP;
  // Half was struck off at the start. The extra hundredth allows for rounding, and a boss healed
  // by a relive would be well above it.
  EXPECT_LE(left, 0.51f);
  Tap("Bottom/Leave");
  ExpectOnlyTheIdleFight();

  Play("restart\nwait 5");
  Challenge();
  EXPECT_EQ(GameManager::Ins()->Mode, GameMode::Normal) << "no challenge is left";
  // The board is still open from the refused challenge, so only its start button is tapped.
  Play("skip 86400\nwait 3\ntap PVEBoard/Bottom/Start");
  EXPECT_NEAR(Boss().HPFraction(), left, 0.01);
}

TEST_F(TrialsTest, AWinPaysOneCardHoweverItEnds) {
  driver->StartPastTutorial();
  int level = PVEMapData::kFirstLevelID;
  // Three ways to end: by taps, two of which go to different cards, by leaving without choosing,
  // and by a restart with the dialog still open. Each must pay exactly one card.
  const std::function<void()> endings[] = {
      [&] { Play("tap Card[4]\nwait 0.5\ntap Card[2]\nwait 2\ntap PVERewardDialog/Continue"); },
      [&] { Heroes().BackToNormal(); }, [&] { Play("restart"); }};
  for (const auto& end : endings) {
    SCOPED_TRACE(level);
    // Noted before the challenge, so that a reward paid at the win and another at the end would
    // both be counted.
    const std::array<int, 3> before = Wealth();
    Challenge();
    Fell(false);
    WaitFor("PVERewardDialog");
    Play("wait 1");
    end();
    Play("wait 2");
    ExpectOnlyTheIdleFight();
    EXPECT_EQ(PaymentsSince(before), 1);
    // Each win moves on by exactly one level, also when the game was restarted before a card was
    // chosen. The increment sets up the value expected in the next round.
    EXPECT_EQ(Trials().NowPveMapData->LevelID, ++level);
  }
}

}  // namespace
}  // namespace Drive

// A player who taps at random, on a machine whose clock can't be trusted.
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "drive/objects.h"
#include "drive/samples.h"
#include "engine/core/strings.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/input.h"
#include "engine/ui/raycast.h"
#include "modes/maze/maze_cells.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"
#include "soak/soak_test.h"
#include "support/services.h"

namespace Drive {
namespace {

using namespace GameClient;

class MonkeyTest : public SoakTest {
 protected:
  // `beforeEach` runs at the start and at every return to the main board.
  void Rampage(const std::function<void()>& beforeEach = [] {}) {
    constexpr int kStepsBetweenReturns = 250;
    const int steps = Amount(kStepsBetweenReturns, 50'000);
    std::set<std::string> unseen;
    for (const std::string& path : ScreenTemplates()) unseen.insert(fmt::format("{}(Clone)", LastPathPart(path)));
    // Nothing in the game opens these: the developer's boards, which only --dev-board shows, and three that no button
    // leads to.
    for (const char* none : {"MainBoard", "LocalizationBoard", "WorldBoard", "AddCoinDialog", "CommonBtnIconDialog"}) {
      unseen.erase(fmt::format("{}(Clone)", none));
    }
    beforeEach();
    for (int step = 1; step <= steps && !HasFailure(); ++step) {
      const std::string line = NextLine();
      SCOPED_TRACE(fmt::format("step {}: {}", step, line));
      Play(line);
      EXPECT_THAT(TakeErrors(), testing::IsEmpty());
      ExpectNoDebts();
      // A page that a board includes keeps its own name.
      for (const SceneObject* object : ActiveUiObjects()) {
        unseen.erase(object->Name());
        unseen.erase(object->Name() + "(Clone)");
      }
      if (step % kStepsBetweenReturns == 0) {
        EXPECT_TRUE(ReturnToMainBoard()) << Play("tree");
        beforeEach();
      }
    }
    fmt::print("{} steps; never reached: {}\n", steps,
               ReplaceAll(fmt::to_string(fmt::join(unseen, " ")), "(Clone)", ""));
  }

 private:
  std::string NextLine() {
    static constexpr std::array<int, 5> kJumps{60, 3600, kSecondsPerDay, 8 * kSecondsPerDay, 400 * kSecondsPerDay};
    if (Input::TextEntry() && random.Range(0, 2) == 0) return "type <b>{0} 英雄 %s";
    // A search or a fight offers a way out at most, and a player mostly watches it to its end.
    if (CollectTapTargets().size() <= 1 && random.Range(0, 4) != 0) return "wait 1";
    const int roll = random.Range(0, 200);
    if (roll < 1) return "restart";
    if (roll < 4) return fmt::format("skip {}", random.Pick(kJumps) * (roll == 1 ? -1 : 1));
    if (roll < 7) return "wait 5";
    if (roll < 12) return fmt::format("drag {} {}", AnyPixel(), AnyPixel());
    if (roll < 22) return "tap-at " + AnyPixel();
    if (roll < 28) return "back";
    return roll < 70 ? "monkey 1" : CuriousTap();
  }

  // Favours what has seldom been tapped, so that the deep screens are reached too.
  std::string CuriousTap() {
    const auto targets = CollectTapTargets();
    if (targets.empty()) return "wait 0.5";
    // By the whole path: the cells of the maze and of lists are named by their place, and each leads somewhere else.
    const auto kindOf = [](const SceneObject& object) {
      std::string path;
      for (const SceneObject* step = &object; step; step = step->Parent()) path += step->Name() + "/";
      return path;
    };
    SceneObject* choice = random.Pick(targets);
    for (int i = 0; i < 6; ++i) {
      SceneObject* rival = random.Pick(targets);
      if (tapsByKind[kindOf(*rival)] < tapsByKind[kindOf(*choice)]) choice = rival;
    }
    ++tapsByKind[kindOf(*choice)];
    const Vec2 pixel = ScreenCentreOf(*choice);
    return fmt::format("tap-at {} {}\nwait 0.35", pixel.x, options.ScreenSize.y - pixel.y);
  }

  std::string AnyPixel() {
    const int x = random.Range(0, static_cast<int>(options.ScreenSize.x));
    return fmt::format("{} {}", x, random.Range(0, static_cast<int>(options.ScreenSize.y)));
  }

  static void ExpectNoDebts() {
    if (!Client::IsInited()) return;
    const PlayerModule& player = *Client::Ins()->Player;
    EXPECT_GE(std::min({player.Coin(), player.Diamond(), player.Exp()}), 0);
    for (const BagItemPtr& entry : Client::Ins()->Bag->Bags) EXPECT_GE(entry->Amount, 0);
  }

  static bool IsOnMainBoard() {
    const auto buttons = FindAll("MenuButtons/MenuButton (2)");
    return !buttons.empty() && UncoveredPointOf(*buttons.front());
  }

  // Follows the tutorial, and otherwise goes back. Some screens take only a tap, and a fight takes its time.
  bool ReturnToMainBoard() {
    for (int attempt = 1; attempt <= 300 && !IsOnMainBoard(); ++attempt) {
      Play(FindGuidePointer() ? "guide" : attempt % 3 == 0 ? "monkey 1" : "back");
      Play("wait 0.7");
    }
    return IsOnMainBoard();
  }

  std::map<std::string, int> tapsByKind;
};

// Puts the deep screens within a few taps: a floor of the maze walked up to one fight, its spring, merchant, event and
// rewards, each opened, with a line-up for it; and three twins at the lowest grade, of which any one grades up with the
// other two. A new day gives a new floor, and clock jumps bring many, so this is done again at every return to the main
// board.
void StandNextToTheDeepScreens() {
  if (!Client::IsInited()) return;
  MazeModule& maze = *Client::Ins()->Maze;
  maze.Refresh();
  bool keptAFight = false;
  for (const auto& cell : maze.NowMazeInfo->MazeMapInfos) {
    if (!cell || cell->Type == MazeType::End) continue;
    const bool isFight = cell->Type == MazeType::BattleNormal || cell->Type == MazeType::BattlePro;
    const bool isDoor = cell->Type == MazeType::Boss || cell->Type == MazeType::Spa || cell->Type == MazeType::Reward ||
                        cell->Type == MazeType::BusinessMan || cell->Type == MazeType::RandomEvent ||
                        (isFight && !keptAFight && cell->CheckShow());
    keptAFight = keptAFight || (isFight && isDoor);
    if (!isDoor) cell->IsPass = true;
    cell->IsClicked = true;
  }
  GameModule& game = *Client::Ins()->Game;
  if (maze.MyTeam.Count() == 0) {
    for (const HeroPtr& hero : game.HeroInfosSorted()) maze.MyTeam.AddMember(hero);
    maze.SaveMyTeam();
  }

  const int twin = game.BookHeroInfos.begin()->first;
  const auto twins = std::ranges::count_if(
      game.HeroInfos, [twin](const HeroPtr& hero) { return hero->HeroDataID() == twin && hero->Grade == GradeType{}; });
  for (auto count = twins; count < 3; ++count) game.AddHero(twin, true);
}

TEST_F(MonkeyTest, CannotBreakANewGame) { Rampage(); }

// Online, so that accounts, codes, purchases and adverts are tried too.
TEST_F(MonkeyTest, CannotBreakALateGame) {
  const Services::RunningServices services;
  options.ServicesUrl = services.Url();
  Reopen();
  StartLateGame();
  Rampage(StandNextToTheDeepScreens);
}

}  // namespace
}  // namespace Drive

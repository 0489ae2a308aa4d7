// The game is killed while the player draws, buys and grades up. A seed always gives the same game, so whatever is on
// the disk afterwards must be what an undisturbed player owned between two deals.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "screens/main/heroes/grade_page.h"
#include "soak/soak_test.h"

namespace Drive {
namespace {

using namespace UI;
using Clock = std::chrono::steady_clock;

class KillTest : public SoakTest {
 protected:
  void MakeDeals(const std::function<void()>& afterEach) {
    Play("tap MenuButton\ntap RewardBox/Ten\nwait 2\ntap QuickPrizeBtn\nwait 3.5\ntap ExitBtn");
    afterEach();
    Play("tap MenuButton (4)\ntap Slot0\nwait 0.3\ntap Buy\nwait 1");
    afterEach();
    Play("tap MenuButton (1)\ntap Tabs/Grade\nwait 0.5");
    const GameModule& game = *Client::Ins()->Game;
    const HeroPtr main = game.GetMyHeroInfo(0);
    GradePage& page = *GradePage::Ins();
    page.SetMainHero(main);
    for (const HeroPtr& hero : game.HeroInfos) {
      if (hero != main && main->IsMaterail(*hero) && !page.IsMaterialEnoughToUpGrade()) page.AddMaterialHero(hero);
    }
    Play("tap goItemsParent/UpGrade\nwait 0.5\ntap Bottom/GreenButton\nwait 2");
    afterEach();
  }

  void Start() {
    Reopen();
    driver->StartPastTutorial();
  }

  // Makes the deals in another process, and kills it that long after it has begun them.
  void KillWhileDealing(Clock::duration delay) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) DealAndDie(ready[1]);
    close(ready[1]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself, with status " << status;
  }

 private:
  // An exception must not unwind into the parent's fixture, which would remove the data folder.
  void DealAndDie(int ready) noexcept {
    Start();
    if (write(ready, "!", 1) == 1) MakeDeals([] {});
    raise(SIGKILL);
  }
};

TEST_F(KillTest, NoPriceIsPaidWithoutItsGoods) {
  StartLateGame();
  const Save save = QuitAndReadSave();

  Start();
  std::vector stages{Holdings()};
  const Clock::time_point begin = Clock::now();
  MakeDeals([&] {
    EXPECT_NE(Holdings(), stages.back()) << "the deal was not made";
    stages.push_back(Holdings());
  });
  const Clock::duration length = Clock::now() - begin;

  std::vector<int> killsByStage(stages.size());
  for (int kills = Amount(4, 200); kills > 0 && !HasFailure(); --kills) {
    QuitAndWriteSave(save);
    KillWhileDealing(length * random.Range(0, 1000) / 1000);
    Start();
    const auto stage = std::ranges::find(stages, Holdings());
    ASSERT_NE(stage, stages.end()) << fmt::format("half a deal:\n{}", fmt::join(Holdings(), "\n"));
    ++killsByStage[stage - stages.begin()];
  }
  fmt::print("kills by the number of deals saved: {}\n", fmt::join(killsByStage, " "));
}

}  // namespace
}  // namespace Drive

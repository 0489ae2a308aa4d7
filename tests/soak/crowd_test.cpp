// Every hero fights in the arena, however many the player has gathered.
#include "battle/game_manager.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace GameClient;

using CrowdTest = ScenarioTest;

TEST_F(CrowdTest, EffectsAndNumbersDoNotGrowWithTheSquareOfTheCrowd) {
  constexpr int kAidsEveryAlly = 1003;
  constexpr int kHeroes = 40;
  driver->StartPastTutorial();
  for (int i = 0; i < kHeroes; ++i) {
    const HeroPtr hero = Client::Ins()->Game->AddHero(kAidsEveryAlly, false);
    hero->Level = 100;
    hero->CalcAttr();
  }
  Play("open PVPFightBoard");

  int most = 0;
  // The condition never comes true, so the run goes on to its limit of 12, and the lambda serves
  // only to sample the pools and keep the peak.
  driver->RunUntil(
      [&] {
        const Game::GameManager& director = *Game::GameManager::Ins();
        most = std::max(most, director.EffectPool->SpawnedCount() + director.HUDPool->SpawnedCount());
        return false;
      },
      12);
  // One object for each pair of the 40 heroes would make 40 * 40 = 1600, well over the bound,
  // which leaves room for just under 15 a hero.
  EXPECT_LT(most, 600);
}

}  // namespace
}  // namespace Drive

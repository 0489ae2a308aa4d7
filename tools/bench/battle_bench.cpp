#include "battle/figures/components.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "bench/bench.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "drive/driver.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "modes/arena/pvp_module.h"

namespace Bench {
namespace {

using namespace Game;

// The whole game, main board and all, with six heroes in the idle battle.
struct FullTeam : Setting {
  FullTeam() {
    driver.Run("wait 6");
    GameModule& heroes = *Client::Ins()->Game;
    for (const int id : {2001, 3001, 4002, 5001}) heroes.BattleTeam.AddMember(heroes.AddHero(id, false));
    heroes.SetNowHookMapID(heroes.MaxMapID);
    GameManager::Ins()->CreateGame(GameMode::Normal);
  }

  Drive::Driver driver{Options, [](std::string_view) {}};
};

void IdleFight(benchmark::State& state) {
  FullTeam game;
  MeasureFrames(state, [] { Runtime::Get().Step(kFrame); });
  state.counters["times_real_time"] = benchmark::Counter(kFrame, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(IdleFight)->Unit(benchmark::kMicrosecond);

// The highest counts in the first and in the second of two hours.
void TwoHoursOfWaves(benchmark::State& state) {
  constexpr int kSecondsPerHour = 3600;
  FullTeam game;
  for (auto _ : state) {
    for (const std::string hour : {"_1", "_2"}) {
      const auto note = [&](const char* name, double count) {
        double& highest = state.counters[name + hour];
        highest = std::max(highest, count);
      };
      for (int second = 0; second < kSecondsPerHour; ++second) {
        game.driver.RunFrames(Drive::Driver::kFramesPerSecond);
        note("objects", World::Get().ObjectCount());
        note("routines", Routines::Count());
        note("tweens", Tweens::Count());
      }
    }
  }
}
BENCHMARK(TwoHoursOfWaves)->Iterations(1)->Unit(benchmark::kSecond);

// An arena fight in which nothing kills anyone. The roster goes round the professions, and then the elements.
void FightWithSkills(benchmark::State& state) {
  FullTeam game;
  const Client& client = *Client::Ins();
  for (int i = 0; std::ssize(client.Game->HeroInfos) < state.range(); ++i) {
    client.Game->AddHero(1001 + i % 5 * 1000 + i / 5 % 5, false);
  }
  client.PVP->InitMatch();
  client.PVP->StartFight();
  for (const auto& figure : GameManager::GameInfo()->AllCharacters) {
    figure->health->HP = figure->health->MaxHP = 100'000'000;
  }
  state.counters["figures"] = static_cast<double>(GameManager::GameInfo()->AllCharacters.size());
  DrawList list;
  size_t mostDrawCalls = 0;
  MeasureFrames(state, [&] {
    Runtime::Get().Step(kFrame);
    DrawScene(list);
    mostDrawCalls = std::max(mostDrawCalls, list.Batches().size());
  });
  state.counters["most_draw_calls"] = mostDrawCalls;
}
// Twenty seconds, which is two rounds of skills.
BENCHMARK(FightWithSkills)->Arg(6)->Arg(50)->Arg(200)->Arg(500)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench

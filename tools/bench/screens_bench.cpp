#include <ctime>

#include "bench/bench.h"
#include "bench/large_save.h"
#include "drive/driver.h"
#include "drive/samples.h"
#include "screens/main/board/game_board.h"

namespace Bench {
namespace {

using namespace UI;

// Opens each screen and page over a large save. Its counter is the processor time, in milliseconds, from the call to
// the end of the first drawn frame: "first" includes reading the template and making its glyphs, and "again" does not.
void OpenEveryScreen(benchmark::State& state) {
  const Setting setting;
  Drive::Driver driver(setting.Options, [](std::string_view) {});
  driver.StartPastTutorial();
  GrowLargeSave();
  driver.RunFrames(1);

  const auto measure = [&](const std::string& name, const std::function<void()>& open) {
    for (const char* time : {" first", " again"}) {
      const std::clock_t start = std::clock();
      open();
      driver.RunFrames(1);
      driver.Run("wait 0");
      state.counters[name + time] = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
      Client::Ins()->Game->BackToNormal();
      GameBoard::Ins()->OnMainItemClick(MainItemType::Battle);
      driver.Run("wait 0.2");
    }
  };
  for (auto _ : state) {
    for (const MainItemType page : {MainItemType::Card, MainItemType::Hero, MainItemType::Bag, MainItemType::Shop}) {
      measure("Page" + std::to_string(static_cast<int>(page)), [=] { GameBoard::Ins()->OnMainItemClick(page); });
    }
    for (const std::string& screen : Drive::ScreenTemplates()) {
      if (screen.starts_with("UI/")) measure(screen, [&] { Drive::OpenSample(screen); });
    }
  }
}
BENCHMARK(OpenEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

// The main board over two minutes of a full team's idle fight.
void MainBoardFrame(benchmark::State& state) {
  const Setting setting;
  double mostDrawCalls = 0;
  Drive::Driver driver(setting.Options, [&](std::string_view line) {
    constexpr std::string_view kName = "draw_calls=";
    if (line.starts_with(kName))
      mostDrawCalls = std::max(mostDrawCalls, std::stod(std::string(line.substr(kName.size()))));
  });
  driver.Run("set NowHookMapID 1030");
  driver.StartPastTutorial();
  GameModule& game = *Client::Ins()->Game;
  for (const int hero : {2001, 3001, 4005, 5002}) game.BattleTeam.AddMember(game.AddHero(hero, false));
  game.BackToNormal();
  for (auto _ : state) {
    driver.RunFrames(1);
    driver.Run("stats");
  }
  state.counters["most_draw_calls"] = mostDrawCalls;
}
BENCHMARK(MainBoardFrame)->Iterations(7200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench

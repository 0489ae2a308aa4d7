#include "app/modules.h"
#include "bench/bench.h"
#include "bench/large_save.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/start/l_string.h"
#include "engine/storage/preferences.h"

namespace Bench {
namespace {

using namespace GameClient;

Client& StartClient(Runtime& runtime) {
  App::WireModules();
  LString::Load(LanguageEnum::en);
  Client& client = Client::Create();
  client.Init();
  while (!Client::IsInited()) runtime.Step(kFrame);
  return client;
}

void WriteLargeSave(const Setting& setting) {
  Runtime runtime(setting.Options);
  StartClient(runtime);
  GrowLargeSave();
  runtime.Step(kFrame);
}

// From opening the save to an initialised client, and closing it again.
void LoadLargeSave(benchmark::State& state) {
  const Setting setting;
  WriteLargeSave(setting);
  for (auto _ : state) {
    Runtime runtime(setting.Options);
    state.counters["heroes"] = StartClient(runtime).Game->HeroInfos.size();
  }
}
BENCHMARK(LoadLargeSave)->Unit(benchmark::kMillisecond);

// The check and the copy that play makes every few minutes, and the quit once more.
void RefreshCopiesOfALargeSave(benchmark::State& state) {
  const Setting setting;
  WriteLargeSave(setting);
  Runtime runtime(setting.Options);
  for (auto _ : state) Engine::Preferences::Commit(Engine::Preferences::kCopySeconds);
  state.counters["file_kb"] =
      static_cast<double>(std::filesystem::file_size(setting.Options.DataDir / "prefs.db.good")) / 1024;
}
BENCHMARK(RefreshCopiesOfALargeSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench

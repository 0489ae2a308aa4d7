#include "app/modules.h"
#include "bench/bench.h"
#include "bench/large_save.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/start/l_string.h"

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

}  // namespace
}  // namespace Bench

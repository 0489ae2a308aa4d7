#include "app/modules.h"
#include "bench/bench.h"
#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/game_module.h"
#include "client/start/l_string.h"

namespace Bench {
namespace {

using namespace GameClient;

constexpr int kHeroes = 2000;
constexpr int kPieces = 10000;
constexpr int kWornPieces = 1000;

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
  Client& client = StartClient(runtime);
  while (client.Game->HeroInfos.size() < kHeroes) client.Game->AddHero(3001, false);
  const EquipList pieces = client.Equip->DropEquips(100, kPieces, kPieces);
  client.Equip->SaveEquips(pieces);
  for (int i = 0; i < kWornPieces; ++i) client.Game->HeroInfos[i]->Equip(pieces[i]);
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

#include "bench/bench.h"
#include "engine/assets/resources.h"
#include "framework/json/json.h"
#include "framework/save_store/player_prefs_aes.h"

namespace Bench {
namespace {

using namespace VorqPlugin;

void ParseTables(benchmark::State& state) {
  const Setting setting;
  const Runtime runtime(setting.Options);
  const std::string& text = Resources::Require<TextAsset>("zh/Data")->Text;
  for (auto _ : state) benchmark::DoNotOptimize(JObject::Parse(text));
  state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(ParseTables)->Unit(benchmark::kMillisecond);

// Among ten thousand other values, and short of the frame's commit.
void UseSaveStore(benchmark::State& state, bool writes) {
  const Setting setting;
  const Runtime runtime(setting.Options);
  for (int i = 0; i < 10'000; ++i) PlayerPrefsAES::SetInt(fmt::format("Equip_{}", i), i);
  int coins = 0;
  PlayerPrefsAES::SetInt("Coin", coins);
  for (auto _ : state)
    writes ? PlayerPrefsAES::SetInt("Coin", ++coins) : benchmark::DoNotOptimize(PlayerPrefsAES::GetInt("Coin"));
}
BENCHMARK_CAPTURE(UseSaveStore, Read, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UseSaveStore, Write, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench

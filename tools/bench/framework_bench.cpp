#include <malloc.h>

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

// What a reply's reading holds in memory for each value, at the reply budget: the same few bytes of text each, "{}",
// "0" or a member of an object, cost the reader a node.
void ReadReply(benchmark::State& state, std::string_view item, bool isMember) {
  std::string text = isMember ? "{" : "[";
  const int values = static_cast<int>(kMaxReplyValues) - 2;  // within the envelope and the list
  for (int i = 0; i < values; ++i) {
    if (i > 0) text += ',';
    if (isMember) text += fmt::format(R"("m{}":)", i);
    text += item;
  }
  text += isMember ? "}" : "]";
  double bytesPerValue = 0;
  for (auto _ : state) {
    const size_t before = mallinfo2().uordblks;
    const JReply reply = JReply::Read(R"({"P":)" + text + "}");
    if (!reply.Object) state.SkipWithError("the reply was refused");
    bytesPerValue = static_cast<double>(mallinfo2().uordblks - before) / values;
    benchmark::DoNotOptimize(reply);
  }
  state.counters["bytes_per_value"] = bytesPerValue;
  state.counters["text_bytes_per_value"] = static_cast<double>(text.size()) / values;
}
BENCHMARK_CAPTURE(ReadReply, EmptyObjects, "{}", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadReply, Zeros, "0", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadReply, Members, "0", true)->Unit(benchmark::kMillisecond);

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

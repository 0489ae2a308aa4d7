#include <malloc.h>

#include "bench/bench.h"
#include "engine/assets/resources.h"
#include "framework/json/json.h"
#include "framework/save_store/player_prefs_aes.h"
#include "framework/table_store/json_lite_db.h"

namespace Bench {
namespace {

using namespace VorqPlugin;

size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;  // the blocks in use, and those large enough to be mapped apart
}

// Opens every collection under `token`, as a caller that reads all of a reply does.
void Visit(const JToken& token) {
  if (const auto collection = token.GetCollection()) {
    for (const JToken& child : *collection) Visit(child);
  }
}

// The tables as the game opens them: read, and each table's columns and rows found. The rows' cells are made when a
// row is first read.
void ParseTables(benchmark::State& state, bool everyCell) {
  const Setting setting;
  const Runtime runtime(setting.Options);
  const std::string& text = Resources::Require<TextAsset>("zh/Data")->Text;
  for (auto _ : state) {
    JsonLiteDB tables;
    const std::optional<JObject> root = JObject::Parse(text);
    tables.Load(*root);
    if (everyCell) Visit(*root);
    benchmark::DoNotOptimize(tables);
  }
  state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK_CAPTURE(ParseTables, Open, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseTables, EveryCell, true)->Unit(benchmark::kMillisecond);

// What a reply's reading holds in memory for each value, at the reply budget: the same few bytes of text each, "{}",
// "0" or a member of an object. Also what it holds once every value has been looked at.
void ReadReply(benchmark::State& state, std::string_view item, bool isMember) {
  std::string text = isMember ? "{" : "[";
  const int values = static_cast<int>(kMaxReplyValues) - 2;  // within the envelope and the list
  for (int i = 0; i < values; ++i) {
    if (i > 0) text += ',';
    if (isMember) text += fmt::format(R"("m{}":)", i);
    text += item;
  }
  text += isMember ? "}" : "]";
  const std::string reply = R"({"P":)" + text + "}";
  double bytesPerValue = 0;
  double bytesPerValueSeen = 0;
  for (auto _ : state) {
    const size_t before = HeapInUse();
    const JReply read = JReply::Read(reply);
    if (!read.Object) state.SkipWithError("the reply was refused");
    bytesPerValue = static_cast<double>(HeapInUse() - before) / values;
    Visit(*read.Object);
    bytesPerValueSeen = static_cast<double>(HeapInUse() - before) / values;
    benchmark::DoNotOptimize(read);
  }
  state.counters["bytes_per_value"] = bytesPerValue;
  state.counters["bytes_per_value_seen"] = bytesPerValueSeen;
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

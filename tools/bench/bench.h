// What the benchmarks share. Each file beside this one measures one area; docs/performance.md has the figures.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

#include "drive/temp_dir.h"
#include "engine/runtime.h"

namespace Bench {

inline constexpr double kFrame = 1.0 / 60;

// The baked content, an empty data folder, a fixed seed and a pinned clock: for a Runtime or a Driver.
struct Setting {
  Setting();

  Drive::TempDir DataDir;
  Engine::RuntimeOptions Options;
};

// Calls of operator new so far.
std::size_t Allocations();

// Times `frame` once it has settled, and reports how often it allocates.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
  constexpr int kSettlingFrames = 120;
  for (int i = 0; i < kSettlingFrames; ++i) frame();
  const std::size_t before = Allocations();
  for (auto _ : state) frame();
  const std::size_t allocations = Allocations() - before;
  state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

}  // namespace Bench

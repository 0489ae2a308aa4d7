/*
 * Gives benchmarks the same options on each run and counts heap allocations by replacing the
 * global operator new. MeasureFrames takes the difference of two readings of that count.
 */
#include "bench/bench.h"

#include <cstdlib>
#include <new>

#include "app/application.h"
#include "drive/pinned_machine.h"
#include "engine/time/wall_clock.h"

namespace Bench {
namespace {

// Per thread, so a reading leaves out what other threads allocate.
thread_local std::size_t allocations = 0;

}  // namespace

// DataDir is declared before Options, so its path exists when Options takes it.
Setting::Setting()
    : Options{.ContentDir = App::FindContentDir(),
              .DataDir = DataDir.Path(),
              .Seed = 1,
              .UnixTime = Engine::WallClock::FromLocal({2027, 1, 4, 12}),
              .DeviceId = Drive::kPinnedDeviceId} {}

std::size_t Allocations() { return allocations; }

}  // namespace Bench

// The sanitizer has an allocator of its own.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++Bench::allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Must match the malloc above.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

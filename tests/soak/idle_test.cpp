// The game is left to fight by itself, as it will be for hours.
#include "soak/soak_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Drive {
namespace {

class IdleTest : public SoakTest {
 protected:
  // Under ASan the resident size is mostly freed blocks in quarantine, so there the live ones are counted.
  double KilobytesAfter(int minutes) {
    for (int i = 0; i < minutes; ++i) {
      Play("wait 60");
      logLines.clear();
    }
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes() / 1024.0;
#else
    const std::string stats = Play("stats");
    return std::stod(stats.substr(stats.rfind('=') + 1));
#endif
  }
};

TEST_F(IdleTest, MemoryStaysLevel) {
  StartLateGame();
  const double settled = KilobytesAfter(Amount(3, 30));
  const double atEnd = KilobytesAfter(Amount(5, 450));
  fmt::print("{:.0f} kB, then {:.0f} kB\n", settled, atEnd);
  EXPECT_LE(atEnd, settled * 1.02);
}

}  // namespace
}  // namespace Drive

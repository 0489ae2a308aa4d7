/*
 * Throws inside Log::Contain with the console off and checks that the listener is told, then
 * restores the console and the earlier listener.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Log, TheListenerStillHearsErrorsWithTheConsoleOff) {
  std::string heard;
  Log::Listener before = Log::SetListener([&](Log::Level, std::string_view line) { heard = line; });
  Log::SetConsoleEnabled(false);
  EXPECT_FALSE(Log::Contain("Saving", [] { throw std::runtime_error("disk full"); }));
  Log::SetConsoleEnabled(true);
  Log::SetListener(before);
  EXPECT_EQ(heard, "Saving: disk full");
}

}  // namespace Engine

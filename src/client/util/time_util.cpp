/*
 * Reads the Unix clock and writes a timestamp as text by replacing one date pattern after another
 * in the format.
 */
#include "client/util/time_util.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/time/wall_clock.h"

namespace GameClient::TimeUtil {

int64_t Timestamp() { return Engine::WallClock::UnixSeconds(); }

std::string FormatTime(int64_t timestamp, std::string_view format) {
  const auto time = Engine::DateTime::FromSeconds(timestamp);
  const std::pair<std::string_view, int> fields[] = {{"yyyy", time.Year}, {"MM", time.Month},  {"dd", time.Day},
                                                     {"HH", time.Hour},   {"mm", time.Minute}, {"ss", time.Second}};
  std::string text(format);
  for (const auto& [pattern, value] : fields) {
    // The pattern's length is the width to pad to, so month 3 becomes "03". The digits put in
    // can't form a later pattern.
    text = Engine::ReplaceAll(text, pattern, fmt::format("{:0{}}", value, pattern.size()));
  }
  return text;
}

}  // namespace GameClient::TimeUtil

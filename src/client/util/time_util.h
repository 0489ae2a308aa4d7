// Unix time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace GameClient::TimeUtil {

// In seconds.
int64_t Timestamp();

// As a UTC date and time. In `format`, "yyyy", "MM", "dd", "HH", "mm" and "ss" are filled in.
std::string FormatTime(int64_t timestamp, std::string_view format = "yyyy-MM-dd HH:mm:ss");

}  // namespace GameClient::TimeUtil

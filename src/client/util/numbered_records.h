// Records saved under a prefix and a number that a saved counter hands out: "Heros_0", "Heros_1"...
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "client/namespaces.h"
#include "framework/json/json.h"

namespace GameClient {

// The saved counter; 0 when it is absent or damaged.
int ReadRecordCounter(std::string_view key);

// Hands every record to `read`, in order. One that is damaged, or that `read` throws on, is logged and left in the
// store. The search goes on well beyond `counter`, so that a damaged counter neither hides records nor lets new ones
// overwrite them. Returns the highest number in use, or -1.
int ReadNumberedRecords(const std::string& prefix, int counter, const std::function<void(const JObject&)>& read);

}  // namespace GameClient

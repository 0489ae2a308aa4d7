/*
 * Separates two answers to the record queries: a BaseModule returns nullopt, which a caller can
 * test, while a RecordlessModule throws std::logic_error.
 */
#include "client/base_module.h"

#include <stdexcept>

#include "framework/json/json.h"
#include "framework/save_store/saved.h"

namespace GameClient {

std::optional<std::string> BaseModule::ToJsonKey() { return std::nullopt; }
std::optional<JObject> BaseModule::ToJsonValue() { return std::nullopt; }

std::optional<std::string> RecordlessModule::ToJsonKey() { throw std::logic_error("not implemented"); }
std::optional<JObject> RecordlessModule::ToJsonValue() { throw std::logic_error("not implemented"); }

}  // namespace GameClient

// The JSON document model's names, for headers that only pass its values along. Sources that read or build a value
// include json.h.
#pragma once

#include "framework/namespaces.h"

namespace VorqPlugin {

class JToken;
class JCollection;
class JObject;
class JArray;

}  // namespace VorqPlugin

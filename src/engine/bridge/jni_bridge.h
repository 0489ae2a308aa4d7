// The bridge to a host written in Java. It is compiled only where a JDK is found, and the host must have the class
// emberline.bridge.Reflection (in java/) on its class path.
#pragma once

#include <memory>
#include <string>

#include "engine/bridge/bridge.h"

struct JavaVM_;

namespace Engine {

// Call it, and use the bridge, on the main thread, which must be attached to the machine.
std::unique_ptr<Bridge> MakeJniBridge(JavaVM_& machine, std::string applicationID);

}  // namespace Engine

// The machine's sound device.
#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace Engine {

// Gives the silent device, with a line in the log, when there is no sound hardware to open.
std::unique_ptr<AudioDevice> OpenSpeakers();

}  // namespace Engine

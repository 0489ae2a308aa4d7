/*
 * Makes clips by taking over the file's path and bytes without decoding them, and keeps the audio
 * device of the run.
 */
#include "engine/audio/audio.h"

#include "engine/core/per_run.h"

namespace Engine {
namespace {

struct InstalledDevice {
  // Starts as the silent base class, so Get works before any Install.
  std::unique_ptr<AudioDevice> device = std::make_unique<AudioDevice>();
};

}  // namespace

Asset<AudioClip> AudioClip::Decode(ResourceData data) {
  auto clip = std::make_shared<AudioClip>();
  clip->Path = std::move(data.Path);
  clip->Bytes = std::move(data.Bytes);
  return clip;
}

AudioDevice& AudioDevice::Get() { return *PerRun<InstalledDevice>().device; }

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) { PerRun<InstalledDevice>().device = std::move(device); }

}  // namespace Engine

// Sound clips, and the device that they are played on. Without a device the game runs silent.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/resources.h"

namespace Engine {

struct AudioClip : Resource {
  static constexpr std::string_view kExtensions = ".ogg";
  static Asset<AudioClip> Decode(ResourceData data);

  std::string Path;
  // Still compressed: only a real device unpacks them.
  std::string Bytes;
};

// Any number of one-shots over one loop. This base is the silent device; a test installs one that takes notes.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  static AudioDevice& Get();
  static void Install(std::unique_ptr<AudioDevice> device);

  // Volumes run from 0 to 1.
  virtual void PlayOnce(const Asset<AudioClip>& /*clip*/, float /*volume*/) {}
  // Replaces the loop that is playing; null only stops it. The old loop may fade out first.
  virtual void PlayLoop(const Asset<AudioClip>& /*clip*/) {}
  // Once a frame: what waits on the sound card, such as the loop that follows a fade.
  virtual void Poll() {}
  virtual void SetLoopVolume(float /*volume*/) {}
  virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace Engine

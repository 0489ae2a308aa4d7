/*
 * Plays one-shots and the shared loop on the device. `looping` names the source that owns the
 * loop; Stop and volume changes from other sources leave that loop alone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/assets/binder.h"

namespace Engine {

void AudioSource::Play(const Asset<AudioClip>& clip) {
  if (loop) {
    looping = this;
    // Needs `looping` to be set already, or the volume would not reach the device.
    ApplyVolume();
    AudioDevice::Get().PlayLoop(clip);
  } else if (AudibleVolume() > 0) {
    AudioDevice::Get().PlayOnce(clip, AudibleVolume());
  }
}

void AudioSource::Stop() {
  // Another source may have taken over the loop since.
  if (looping != this) return;
  looping = nullptr;
  AudioDevice::Get().PlayLoop(nullptr);
}

void AudioSource::SetVolume(float newVolume) {
  volume = std::clamp(newVolume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMuted(bool isMuted) {
  muted = isMuted;
  ApplyVolume();
}

void AudioSource::ApplyVolume() const {
  if (looping == this) AudioDevice::Get().SetLoopVolume(AudibleVolume());
}

void AudioSource::Bind(Binder& bind) { bind.Field("loop", loop); }

const ComponentType<AudioSource> kAudioSource("AudioSource");

}  // namespace Engine

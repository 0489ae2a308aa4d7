// Plays clips at a volume of its own: <AudioSource loop="true"/>. One looping source is heard at a time.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  // A looping source replaces what it was playing; any other plays the clip once, over whatever else sounds.
  void Play(const Asset<AudioClip>& clip);
  // Ends the loop. One-shots always play out.
  void Stop();

  bool Loops() const { return loop; }
  void SetVolume(float newVolume);
  // Silences the source without touching its volume.
  void SetMuted(bool isMuted);

  void Bind(Binder& bind) override;

 private:
  void OnDisable() override { Stop(); }
  float AudibleVolume() const { return muted ? 0 : volume; }
  void ApplyVolume() const;

  // The source whose loop the device is playing.
  static inline Handle<AudioSource> looping;

  bool loop = false;
  bool muted = false;
  float volume = 1;
};

}  // namespace Engine

// Plays clips on the audio source beside it, at a volume that is remembered across runs.
#pragma once

#include <string>
#include <string_view>

#include "client/namespaces.h"
#include "engine/audio/audio_source.h"

namespace UI {

class AudioPlayer : public Component {
 public:
  // A missing clip plays nothing, and neither does a player whose volume is 0.
  void Play(std::string_view clipPath);
  void Play(const Asset<AudioClip>& clip);

  float Vol() const { return vol; }
  // Saved at once. Music that was asked for while the volume was 0 starts when it is raised.
  void SetVol(float volume);

  AudioSource& Source() const { return Object().Require<AudioSource>(); }

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  std::string saveKey = "Vol";
  float defalutVol = 1;
  float vol = 1;
  Asset<AudioClip> waitingMusic;
};

}  // namespace UI

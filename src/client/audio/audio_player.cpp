/*
 * Starts a clip or holds it back depending on the volume, which is stored in the preferences under
 * saveKey.
 */
#include "client/audio/audio_player.h"

#include "engine/assets/binder.h"
#include "engine/storage/preferences.h"
#include "framework/resources/u_resources.h"

namespace UI {

void AudioPlayer::Play(std::string_view clipPath) { Play(UResources::Load<AudioClip>(clipPath)); }

void AudioPlayer::Play(const Asset<AudioClip>& clip) {
  if (!clip) return;
  if (vol > 0) {
    Source().Play(clip);
  } else if (Source().Loops()) {
    // Only a looping source remembers its clip, and the latest request replaces an earlier one.
    waitingMusic = clip;
  }
}

void AudioPlayer::SetVol(float volume) {
  vol = volume;
  Source().SetVolume(vol);
  Preferences::SetFloat(saveKey, vol);
  // Emptied before Play runs, since Play stores the clip again if the volume is still 0.
  Play(std::exchange(waitingMusic, nullptr));
}

void AudioPlayer::Bind(Binder& bind) {
  bind.Field("saveKey", saveKey);
  bind.Field("defalutVol", defalutVol);
}

void AudioPlayer::OnCreate() {
  vol = Preferences::GetFloat(saveKey, defalutVol);
  Source().SetVolume(vol);
}

const ComponentType<AudioPlayer> kAudioPlayer("AudioPlayer");

}  // namespace UI

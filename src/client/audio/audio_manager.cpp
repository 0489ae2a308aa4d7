/*
 * Passes sound requests to the players of the single manager and holds the music back during a
 * video. VideoPlayStart records in musicIsOn whether it muted the source, and VideoPlayCancel acts
 * on that record.
 */
#include "client/audio/audio_manager.h"

#include "engine/assets/binder.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"

namespace UI {

void AudioManager::PlaySfx(std::string_view clipPath) {
  if (Ins()) Ins()->SfxPlayer->Play(clipPath);
}

void AudioManager::PlayMusic(std::string_view clipPath) {
  if (Ins()) Ins()->MusicPlayer->Play(clipPath);
}

void AudioManager::PlayRandomMusic() { MusicPlayer->Play(CosmeticRandom().Pick(MusicList)); }

// The source is muted rather than the volume saved as 0, so that quitting during a video doesn't leave the music off.
void AudioManager::VideoPlayStart() {
  // At a volume of 0.5 this is false, so the music plays on and VideoPlayCancel changes nothing.
  musicIsOn = MusicPlayer->Vol() >= 1;
  MusicPlayer->Source().SetMuted(musicIsOn);
}

void AudioManager::VideoPlayCancel() {
  // The flag is cleared as it is read, so a second cancel doesn't restart the music.
  if (!std::exchange(musicIsOn, false)) return;
  MusicPlayer->Source().SetMuted(false);
  PlayRandomMusic();
}

void AudioManager::Bind(Binder& bind) {
  bind.Field("MusicPlayer", MusicPlayer);
  bind.Field("SfxPlayer", SfxPlayer);
  bind.Field("VoicePlayer", VoicePlayer);
  bind.Field("MusicList", MusicList);
}

void AudioManager::OnCreate() {
  Singleton::OnCreate();
  Scenes::KeepAcrossLoads(Object());
  Button::ClickSound().Add(*this, [this] { SfxPlayer->Play(kClickSound); });
}

const ComponentType<AudioManager> kAudioManager("AudioManager");

}  // namespace UI

// The game's three players: music, effects and voice. Its template is "AudioManager", and it survives scene loads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/audio/audio_player.h"
#include "framework/util/singleton.h"

namespace UI {

class AudioManager : public Singleton<AudioManager> {
 public:
  // What every button that is not silent plays.
  static constexpr std::string_view kClickSound = "Audio/btndown";

  // Play on the effects player and on the music player. They do nothing in a scene without an audio manager.
  static void PlaySfx(std::string_view clipPath);
  static void PlayMusic(std::string_view clipPath);

  void PlayRandomMusic();

  // Music at full volume is silenced for the length of a video, and a random track follows it.
  void VideoPlayStart();
  void VideoPlayCancel();

  void Bind(Binder& bind) override;

  Handle<AudioPlayer> MusicPlayer;
  Handle<AudioPlayer> SfxPlayer;
  Handle<AudioPlayer> VoicePlayer;
  std::vector<std::string> MusicList;  // The game opens with the first.

 private:
  void OnCreate() override;
  void OnStart() override { MusicPlayer->Play(MusicList.at(0)); }

  bool musicIsOn = false;
};

}  // namespace UI
